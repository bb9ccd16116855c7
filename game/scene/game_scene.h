#pragma once
// The scene assembly: creates the world's fixed objects (camera rig, tray, bar, box row), every
// manager and the pools, binds the managers in the container in their documented order, hands
// each its collaborators, and starts them in the game's start-up order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/container.h"
#include "engine/render/camera.h"
#include "game/play/sheet/sheet_objects.h"

namespace eng {
class Behaviour;
class SceneObject;
}

namespace tripile {

struct Services;
class CameraRig;
class ObjectPooler;
class MainGameManager;
class InputManager;
class BottomCells;
class BoxesManager;
class Timer;
class Spawner;
class UIManager;
class Tutorial;
class AudioManager;
class Settings;
class MainInstaller;

struct GameOptions {
  std::optional<int> fixedLevel;  // the spawner's fixed-level switch
  SheetSettings sheet;
};

class GameScene {
 public:
  GameScene(Services& services, GameOptions options);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // Builds everything and runs the start-up order; the first level is built at its end.
  void Build();

  Services& services;
  eng::Container container;
  eng::Camera camera;
  eng::SceneObject* cameraRigObject = nullptr;
  eng::SceneObject* trayFloor = nullptr;

  std::unique_ptr<MainGameManager> mainGameManager;
  std::unique_ptr<InputManager> inputManager;
  std::unique_ptr<BottomCells> bottomCells;
  std::unique_ptr<BoxesManager> boxesManager;
  std::unique_ptr<Timer> timer;
  std::unique_ptr<Spawner> spawner;
  std::unique_ptr<UIManager> uiManager;
  std::unique_ptr<Tutorial> tutorial;
  std::unique_ptr<AudioManager> audioManager;
  std::unique_ptr<Settings> settings;
  ObjectPooler* pooler = nullptr;
  SheetObjects sheet;

 private:
  void BuildCamera();
  void BuildTray();
  void BuildBar();
  void BuildBoxRow();
  void BuildPools();
  void SetCollisionLayers();
  GameOptions options_;
  std::vector<eng::Behaviour*> managers_;  // in update order
};

}  // namespace tripile
