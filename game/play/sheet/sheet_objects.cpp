/*
 * Hangs the sheet's parser, fetcher, loader and holder on one new scene object and wires them by
 * pointer, each created before the behaviour that points to it.
 */
#include "game/play/sheet/sheet_objects.h"

namespace tripile {

SheetObjects CreateSheetObjects(eng::Scene& scene, eng::HttpClient& http,
                                const SheetSettings& settings) {
  SheetObjects parts;
  parts.object = &scene.Create("LevelSheet");
  parts.sheetProcessor = &parts.object->AddBehaviour<SheetProcessor>();
  parts.cvsLoader = &parts.object->AddBehaviour<CVSLoader>(&http);
  parts.cvsLoader->host = settings.host;
  // An empty tab id is left out, so levelGidIds gains no blank entry.
  if (!settings.gid.empty()) parts.cvsLoader->levelGidIds.push_back(settings.gid);
  parts.loader = &parts.object->AddBehaviour<GoogleSheetLoader>();
  parts.loader->_sheetId = settings.sheetId;
  parts.loader->_cvsLoader = parts.cvsLoader;
  parts.loader->_sheetProcessor = parts.sheetProcessor;
  parts.holder = &parts.object->AddBehaviour<GoogleSheetsLoader>();
  parts.holder->Loader = parts.loader;
  return parts;
}

}  // namespace tripile
