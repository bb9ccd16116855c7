#pragma once
// A fixed ring of ready-made copies for every template: nothing is created or destroyed during
// play. An instance is handed out again after the others of its pool, whether or not it is still
// in use, so a level must not need more of one type than a pool holds.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace tripile {

struct Pool {
  std::string tag;  // not used for lookup
  eng::Prefab templ;
  int size = 24;
};

class ObjectPooler : public eng::Behaviour {
 public:
  static constexpr int kPoolSize = 24;
  explicit ObjectPooler(eng::Scene& scene) : scene_(scene) {}

  std::vector<Pool> pools;
  std::map<std::string, std::deque<eng::SceneObject*>> poolDictionary;

  // At creation: the pooler's object survives scene changes.
  void Awake() override;
  void Start() override { BuildPools(); }
  void BuildPools();
  eng::SceneObject* SpawnFromPool(const std::string& tag, eng::Vec3 position, eng::Quat rotation);
  bool HasPool(const std::string& tag) const { return poolDictionary.count(tag) != 0; }

 private:
  eng::Scene& scene_;
};

}  // namespace tripile
