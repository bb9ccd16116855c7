#pragma once
// Binds the game scene's managers in the container, before any of them starts: the main camera
// under the identifier "mainCamera", then each manager as the single instance of its class, in
// this order: audio, level controller, screen flow, countdown, bar, box row, spawner, tutorial.
// (Boosters, ad pacing and lives join the list when they are built.)
namespace eng {
class Container;
struct Camera;
}  // namespace eng

namespace tripile {

class AudioManager;
class MainGameManager;
class UIManager;
class Timer;
class BottomCells;
class BoxesManager;
class Spawner;
class Tutorial;

struct MainInstaller {
  eng::Camera* _mainCamera = nullptr;
  AudioManager* _audioManager = nullptr;
  MainGameManager* _mainGameManager = nullptr;
  UIManager* _uiManager = nullptr;
  Timer* _timer = nullptr;
  BottomCells* _bottomCells = nullptr;
  BoxesManager* _boxesManager = nullptr;
  Spawner* _spawner = nullptr;
  Tutorial* _tutor = nullptr;

  void BindSceneManagers(eng::Container& c) const;
};

}  // namespace tripile
