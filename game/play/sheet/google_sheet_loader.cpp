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
  levels = _sheetProcessor->ParseLevels(csv);
  eng::log::Info("Level sheet: {} level(s) downloaded", levels.size());
  if (LevelsLoaded.HasSubscribers()) LevelsLoaded.Raise(_data);
}

}  // namespace tripile
