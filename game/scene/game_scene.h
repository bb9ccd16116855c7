#pragma once
// The scene assembly: creates the world's fixed objects (camera rig, tray, bar, box row) and the
// standing parts (pool, sheet holder), registers every manager through MainInstaller (one line
// each, game/scene/main_installer.cpp), binds them in the container in that order, lets each
// resolve its collaborators, and wakes and starts them in the game's start-up order
// (game/scene/manager_registry.h).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/container.h"
#include "engine/render/camera.h"
#include "game/play/level_scope.h"
#include "game/play/sheet/sheet_objects.h"
#include "game/scene/manager_registry.h"

namespace eng {
class Behaviour;
class SceneObject;
}  // namespace eng

namespace tripile {

struct Services;
class CameraRig;
class ObjectPooler;

struct GameOptions {
  std::optional<int> fixedLevel;  // the spawner's fixed-level switch
  SheetSettings sheet;
  bool dev = false;  // the testers' panel: open at start, and its key works (--dev)
};

class GameScene {
 public:
  GameScene(Services& services, GameOptions options);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // One piece of the start-up: a window draws the loading screen between them.
  struct Step {
    const char* name;  // "world", "sounds", "fonts", "managers", "meshes", "pools"
    float weight;      // its share of the loading bar
    std::function<void()> run;
  };
  // The start-up, in order; running them all is Build.
  std::vector<Step> Steps();
  // Builds everything and runs the start-up order; the first level is built at its end.
  void Build();

  // The registered manager of class T (null before Build or when none is registered).
  template <typename T>
  T* Get() const {
    return registry_ ? registry_->Get<T>() : nullptr;
  }
  // Every registered manager and standing part, in registration order.
  std::vector<eng::Behaviour*> Managers() const;

  Services& services;
  eng::Container container;
  eng::Camera camera;
  eng::SceneObject* cameraRigObject = nullptr;
  eng::SceneObject* trayFloor = nullptr;
  // What the level being played has started; ended by ClearField.
  LevelScope levelScope;
  ObjectPooler* pooler = nullptr;
  SheetObjects sheet;

 private:
  void BuildCamera();
  void BuildTray();
  void BuildBar();
  void BuildBoxRow();
  void FillPools();
  void ApplySceneSettings();
  void SetCollisionLayers();
  GameOptions options_;
  std::unique_ptr<ManagerRegistry> registry_;
};

}  // namespace tripile
