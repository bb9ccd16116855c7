#include "game/play/sheet/google_sheet_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/play/sheet/cvs_loader.h"
#include "game/play/sheet/sheet_processor.h"

namespace tripile {

bool GoogleSheetLoader::FindParts() {
  if (const eng::SceneObject* object = gameObject()) {
    if (auto* cvs = object->GetBehaviour<CVSLoader>()) _cvsLoader = cvs;
    if (auto* processor = object->GetBehaviour<SheetProcessor>()) _sheetProcessor = processor;
  }
  if (_cvsLoader && _sheetProcessor) return true;
  eng::log::Error("Level sheet: the loader has no {} beside it",
                  _cvsLoader ? "SheetProcessor" : "CVSLoader");
  return false;
}

void GoogleSheetLoader::DownloadLevels() {
  if (!FindParts()) return;
  _cvsLoader->Download(_sheetId, [this](const std::string& csv) { OnSheetDownloaded(csv); });
}

void GoogleSheetLoader::OnSheetDownloaded(const std::string& csv) {
  levels.clear();
  if (!_sheetProcessor && !FindParts()) return;
  if (!SheetProcessor::IsSheet(csv)) {
    const auto lines = std::count(csv.begin(), csv.end(), SheetProcessor::kLineSeparator) + 1;
    eng::log::Error("Level sheet rejected: {} line(s), at least {} expected", lines,
                    SheetProcessor::kFirstDataLine + 1);
    return;
  }
  SheetReport report;
  std::vector<Level> parsed = _sheetProcessor->ParseLevels(csv, &report);
  // A text with no whole number in any amount cell is no level sheet (an error page, random
  // bytes): keeping it would replace the built-in levels with levels that cannot be built.
  if (report.wholeAmounts == 0) {
    eng::log::Error(
        "Level sheet rejected: no amount cell holds a whole number, so the text is "
        "not a level sheet");
    return;
  }
  if (report.badAmounts > 0)
    eng::log::Warning(
        "Level sheet: {} amount cell(s) are not whole numbers and count as 0; the "
        "first is on {}",
        report.badAmounts, report.firstBadAmount);
  if (report.untyped > 0)
    eng::log::Warning("Level sheet: {} entr{} an amount and no type; the first is on {}",
                      report.untyped, report.untyped == 1 ? "y has" : "ies have",
                      report.firstUntyped);
  levels = std::move(parsed);
  eng::log::Info("Level sheet: {} level(s) downloaded", levels.size());
  if (LevelsLoaded.HasSubscribers()) LevelsLoaded.Raise(_data);
}

}  // namespace tripile
