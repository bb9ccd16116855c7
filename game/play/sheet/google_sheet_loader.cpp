/*
 * Connects the download to the parser and decides whether the text that arrives becomes the
 * current levels. DownloadLevels finds the two components beside it and passes OnSheetDownloaded
 * on as the callback, which checks, parses, reports and stores. The list is emptied on arrival and
 * filled only after the checks, so a rejected text leaves it empty, while a download that fails
 * never reaches it and leaves it as it was.
 */
#include "game/play/sheet/google_sheet_loader.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/play/sheet/cvs_loader.h"
#include "game/play/sheet/sheet_processor.h"

namespace tripile {

bool GoogleSheetLoader::FindParts() {
  if (const eng::SceneObject* object = gameObject()) {
    // A pointer set beforehand is kept when the object has no such component.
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
    // kFirstDataLine is an index from zero, so the smallest number of lines is one more.
    eng::log::Error("Level sheet rejected: {} line(s), at least {} expected",
                    SheetProcessor::CountLines(csv), SheetProcessor::kFirstDataLine + 1);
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
  std::string cells;
  if (report.badAmounts > 0)
    cells =
        fmt::format("{} amount cell(s) are not whole numbers and count as 0; the first is on {}",
                    report.badAmounts, report.firstBadAmount);
  // Joins the amount fault, if any, with "; " so that both fit in one warning. One untyped entry
  // reads "1 entry has", three read "3 entries have".
  if (report.untyped > 0)
    cells += fmt::format("{}{} entr{} an amount and no type; the first is on {}",
                         cells.empty() ? "" : "; ", report.untyped,
                         report.untyped == 1 ? "y has" : "ies have", report.firstUntyped);
  if (!cells.empty()) eng::log::Warning("Level sheet: {}", cells);
  levels = std::move(parsed);
  // Cleared for each kept sheet, so WarnOfLevelFault can report the first fault of the new one.
  levelFaultLogged_ = false;
  eng::log::Info("Level sheet: {} level(s) downloaded", levels.size());
  // Raised last, so handlers find the new levels stored and the fault flag already reset.
  if (LevelsLoaded.HasSubscribers()) LevelsLoaded.Raise(_data);
}

void GoogleSheetLoader::WarnOfLevelFault(std::string_view text) {
  if (levelFaultLogged_) return;
  levelFaultLogged_ = true;
  eng::log::Warning("{} (the sheet's later faults are not logged)", text);
}

}  // namespace tripile
