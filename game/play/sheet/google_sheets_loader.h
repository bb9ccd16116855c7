#pragma once
// The game's holder of the level sheet: the one live instance starts the download once per run
// and tells the spawner whether downloaded levels exist. It survives scene reloads; a copy made
// by a later load removes itself.
#include <memory>

#include "engine/scene/behaviour.h"
#include "game/play/level.h"

namespace tripile {

class GoogleSheetLoader;

class GoogleSheetsLoader : public eng::Behaviour {
 public:
  GoogleSheetsLoader() = default;
  ~GoogleSheetsLoader() override;

  // The one live holder; null before the first Start and after it is gone.
  inline static GoogleSheetsLoader* Instance = nullptr;

  GoogleSheetLoader* Loader = nullptr;  // found on the same object when not set
  bool downloadCompleted = false;       // a sheet was parsed in this run; never reset

  void Start() override;
  void StartDownload();
  void OnDownloadFinished(const Level& data);

  // Forgets the live holder (see game/scene/shared_state.h).
  static void ResetShared() { Instance = nullptr; }

 private:
  // Lets the loader's event outlive this holder safely, whichever is freed first.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace tripile
