/*
 * Fills each pool with inactive copies up front, then serves them by rotating a queue, so a spawn
 * allocates no new object. BuildPools keys the queues by template name and has to run before the
 * first SpawnFromPool, which finds copies nowhere else. A copy goes to the back of its queue the
 * moment it is handed out, so the queue order is the order of last use.
 */
#include "game/play/object_pooler.h"

#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "game/play/layers.h"
#include "game/play/selectable_object.h"

namespace tripile {

void ObjectPooler::Awake() {
  if (gameObject()) gameObject()->persistent = true;
}

void ObjectPooler::BuildPools() {
  poolDictionary.clear();
  static const std::string kCloneSuffix = "(Clone)";
  for (Pool& pool : pools) {
    std::deque<eng::SceneObject*> queue;
    // The size set in the pool entry is overwritten here, so an entry asking for 10 still gets 24
    // copies.
    pool.size = kPoolSize;
    for (int i = 0; i < pool.size; ++i) {
      eng::SceneObject& copy =
          scene_.Instantiate(pool.templ, eng::Vec3{0.0f}, eng::Quat{1, 0, 0, 0});
      std::string key = copy.name;
      // A copy named "apple(Clone)" gets the type "apple"; a name without the suffix is kept
      // whole.
      if (key.size() >= kCloneSuffix.size() &&
          key.compare(key.size() - kCloneSuffix.size(), kCloneSuffix.size(), kCloneSuffix) == 0)
        key.erase(key.size() - kCloneSuffix.size());
      if (copy.tag != tags::kParticleEffect)
        if (auto* s = copy.GetBehaviour<SelectableObject>()) s->objectType = key;
      copy.persistent = true;
      copy.SetActive(false);
      queue.push_back(&copy);
    }
    if (poolDictionary.count(pool.templ.name))
      eng::log::Warning("Pool with tag {} is defined twice; the later one is used",
                        pool.templ.name);
    poolDictionary[pool.templ.name] = std::move(queue);
  }
}

eng::SceneObject* ObjectPooler::SpawnFromPool(const std::string& tag, eng::Vec3 position,
                                              eng::Quat rotation) {
  auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end() || it->second.empty()) {
    eng::log::Warning("Pool with tag {} doesn't exist", eng::EscapeAndShorten(tag));
    return nullptr;
  }
  auto& queue = it->second;
  eng::SceneObject* obj = queue.front();
  queue.pop_front();
  // Only activity, position and rotation are set; scale, layer and physics stay as the last use
  // left them, which is what SelectableObject::ResetForPool puts right.
  obj->SetActive(true);
  obj->SetPosition(position);
  obj->SetRotation(rotation);
  queue.push_back(obj);
  return obj;
}

}  // namespace tripile
