#pragma once
// The game's holder of the level sheet: it starts the download once per run and tells the
// spawner whether downloaded levels exist. It survives scene reloads.
#include <memory>

#include "engine/scene/behaviour.h"
#include "content/level.h"

namespace tripile {

class GoogleSheetLoader;

class GoogleSheetsLoader : public eng::Behaviour {
 public:
  GoogleSheetsLoader() = default;

  GoogleSheetLoader* Loader = nullptr;  // found on the same object when not set
  bool downloadCompleted = false;       // a sheet was parsed in this run; never reset

  void Start() override;
  void StartDownload();
  void OnDownloadFinished(const Level& data);

 private:
  // Lets the loader's event outlive this holder safely, whichever is freed first.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace tripile
