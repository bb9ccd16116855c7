#pragma once
// Downloads the level sheet and parses it into levels. Sits on one scene object with the
// CVSLoader and the SheetProcessor it uses.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "content/level.h"
#include "game/play/sheet/levels_loaded_event.h"

namespace tripile {

class CVSLoader;
class SheetProcessor;

class GoogleSheetLoader : public eng::Behaviour {
 public:
  std::string _sheetId;       // the spreadsheet id
  std::vector<Level> levels;  // the parsed sheet; empty until one arrived
  Level _data;                // what LevelsLoaded is raised with
  LevelsLoadedEvent LevelsLoaded;

  // Found on this component's own object when it has one.
  CVSLoader* _cvsLoader = nullptr;
  SheetProcessor* _sheetProcessor = nullptr;

  void DownloadLevels();
  // A text of fewer than three lines is no sheet: nothing is stored and no event is raised.
  void OnSheetDownloaded(const std::string& csv);

 private:
  bool FindParts();
};

}  // namespace tripile
