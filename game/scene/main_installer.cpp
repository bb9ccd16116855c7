#include "game/scene/main_installer.h"

#include "engine/app/container.h"
#include "engine/render/camera.h"
#include "game/collect/bottom_cells.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/timer.h"
#include "game/play/main_game_manager.h"
#include "game/play/spawner.h"
#include "game/shell/audio_manager.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"

namespace tripile {

void MainInstaller::BindSceneManagers(eng::Container& c) const {
  if (_mainCamera) c.BindId<eng::Camera>("mainCamera", *_mainCamera);
  if (_audioManager) c.Bind(*_audioManager);
  if (_mainGameManager) c.Bind(*_mainGameManager);
  if (_uiManager) c.Bind(*_uiManager);
  if (_timer) c.Bind(*_timer);
  if (_bottomCells) c.Bind(*_bottomCells);
  if (_boxesManager) c.Bind(*_boxesManager);
  if (_spawner) c.Bind(*_spawner);
  if (_tutor) c.Bind(*_tutor);
}

}  // namespace tripile
