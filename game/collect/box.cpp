/*
 * Moves a collected object into the box in two stages. The object joins the list at once and
 * shrinks to nothing over 0.2 seconds where it stands; when that tween completes, it is placed at
 * a random point around the fly point (or the box itself when there is none), given a size again,
 * released to physics and parented to the box. A burst plays at both places.
 */
#include "game/collect/box.h"

#include "engine/app/world.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"

namespace tripile {

void Box::PlayEffectAt(const SelectableObject& object) {
  eng::SceneObject* fx =
      effects_.SpawnFromPool(kEffectTag, object.gameObject()->Position(), eng::Quat{1, 0, 0, 0});
  if (!fx) return;
  if (fx->particles) fx->particles->Play();
  if (eng::SceneObject* child = fx->Child(0); child && child->particles) child->particles->Play();
}

eng::Tween Box::Accept(SelectableObject& object, float depthOffset) {
  list.push_back(&object);
  PlayEffectAt(object);
  eng::SceneObject& o = *object.gameObject();
  SelectableObject* obj = &object;
  auto& tweens = services_.world.tweens;
  // The callback keeps plain pointers to this box and the object, so both must outlive the shrink.
  return tweens.Scale(o, eng::Vec3{0.0f}, 0.2f).OnComplete([this, obj, depthOffset] {
    eng::SceneObject& so = *obj->gameObject();
    const eng::Vec3 p = flyPoint ? flyPoint->Position() : gameObject()->Position();
    const float x = services_.random.Range(p.x - 0.45f, p.x + 0.45f);
    const float y = services_.random.Range(p.y - 0.65f, p.y + 0.65f);
    so.SetPosition({x, y, p.z - depthOffset});
    so.SetLocalScale(eng::Vec3{0.9f * obj->EndScale()});
    obj->ReleaseToPhysics();
    so.SetParent(gameObject(), true);
    PlayEffectAt(*obj);
  });
}

void Box::FreezeContents(bool frozen) {
  for (SelectableObject* o : list) o->SetKinematic(frozen);
}

}  // namespace tripile
