/*
 * Starts the sheet download and turns the loader's LevelsLoaded event into downloadCompleted,
 * which stays false after a failed or rejected download because the event is raised only for a
 * sheet that is kept.
 */
#include "game/play/sheet/google_sheets_loader.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/play/sheet/google_sheet_loader.h"

namespace tripile {

void GoogleSheetsLoader::Start() {
  if (eng::SceneObject* object = gameObject()) {
    object->persistent = true;
    if (!Loader) Loader = object->GetBehaviour<GoogleSheetLoader>();
  }
  StartDownload();
}

void GoogleSheetsLoader::StartDownload() {
  if (!Loader) {
    eng::log::Error("Level sheet: the holder has no loader; the built-in levels stay in use");
    return;
  }
  // Subscribed before the download starts, so the event cannot be missed. The handler is not
  // unsubscribed when this holder goes, so it tests the weak pointer before touching it.
  Loader->LevelsLoaded.Subscribe([this, alive = std::weak_ptr<char>(alive_)](const Level& data) {
    if (!alive.expired()) OnDownloadFinished(data);
  });
  Loader->DownloadLevels();
}

void GoogleSheetsLoader::OnDownloadFinished(const Level& /*data*/) { downloadCompleted = true; }

}  // namespace tripile
