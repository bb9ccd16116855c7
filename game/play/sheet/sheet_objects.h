#pragma once
// Builds the level sheet's scene object: the holder, the loader, the fetch and the parser on one
// object, so that all of it survives a scene reload together.
#include <string>

#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "game/play/sheet/cvs_loader.h"
#include "game/play/sheet/google_sheet_loader.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "game/play/sheet/sheet_processor.h"

namespace tripile {

struct SheetSettings {
  std::string host{CVSLoader::kDefaultHost};  // scheme and host of the export endpoint
  std::string sheetId;                        // empty: no download, one error line
  std::string gid;                            // the tab id; empty: no download, one error line
};

struct SheetObjects {
  eng::SceneObject* object = nullptr;
  GoogleSheetsLoader* holder = nullptr;
  GoogleSheetLoader* loader = nullptr;
  CVSLoader* cvsLoader = nullptr;
  SheetProcessor* sheetProcessor = nullptr;
};

SheetObjects CreateSheetObjects(eng::Scene& scene, eng::HttpClient& http,
                                const SheetSettings& settings);

}  // namespace tripile
