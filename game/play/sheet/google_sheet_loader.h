#pragma once
// Downloads the level sheet and parses it into levels. Sits on one scene object with the
// CVSLoader and the SheetProcessor it uses.
#include <string>
#include <string_view>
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
  // What is wrong with the cells of a sheet that is kept is one warning.
  void OnSheetDownloaded(const std::string& csv);

  // A fault met while building a level from this sheet (a level it does not have, one that
  // cannot be built, an entry left out) is one warning, the first; the later ones are not
  // logged. Each would come again at every level built from the sheet: a three-level sheet in a
  // run of fifty levels gave 47 lines. With the cells' warning, a sheet costs two at most.
  void WarnOfLevelFault(std::string_view text);

 private:
  bool FindParts();
  bool levelFaultLogged_ = false;  // for the sheet in `levels`
};

}  // namespace tripile
