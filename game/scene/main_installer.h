#pragma once
// The game scene's registration table and its container bindings. RegisterManagers holds one
// line per manager (its type, its place in the frame, its start stage, and what its constructor
// takes; see game/scene/manager_registry.h); the order of the lines is the binding order: audio,
// screen flow, the level's countdown, bar and box row, its controller, the pointer input, the
// spawner, the tutorial, then the boosters, lives, ads, rewards and shop. BindSceneManagers
// binds, before any manager starts, the main camera under "mainCamera", the level scope and the
// scene objects that managers reach by name, then every registered manager as the single
// instance of its class.
//
// A new manager: its own files (a Behaviour that takes what it uses in its constructor, made
// on an earlier line), and one line in RegisterManagers.
namespace eng {
class Container;
class SceneObject;
struct Camera;
}  // namespace eng

namespace tripile {

class ManagerRegistry;
struct Services;
class LevelScope;
class ObjectPooler;
class GoogleSheetsLoader;
class CameraRig;

struct MainInstaller {
  // Made by the assembly before the managers.
  eng::Camera* _mainCamera = nullptr;
  eng::SceneObject* _cameraRig = nullptr;  // bound as "cameraRig"
  LevelScope* _levelScope = nullptr;
  ObjectPooler* _pooler = nullptr;
  GoogleSheetsLoader* _sheetHolder = nullptr;
  CameraRig* _cameraRigBehaviour = nullptr;

  void RegisterManagers(ManagerRegistry& r, Services& services) const;
  void BindSceneManagers(eng::Container& c, const ManagerRegistry& r) const;
};

}  // namespace tripile
