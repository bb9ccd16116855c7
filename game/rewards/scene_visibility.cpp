#include "game/rewards/scene_visibility.h"

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

namespace tripile {

void SceneVisibility::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible) {
    hiddenViews_.clear();
    for (eng::Widget* v : views) {
      if (!v || !v->active) continue;
      v->SetActive(false);
      hiddenViews_.push_back(v);
    }
    hiddenObjects_.clear();
    if (!scene) return;
    // Only the drawing goes: the objects keep running (the pools, the sheet holder), and what is
    // not drawn now is left alone.
    for (const auto& o : scene->Objects()) {
      if (o->render.mesh < 0 || !o->render.visible || !o->ActiveInHierarchy()) continue;
      o->render.visible = false;
      hiddenObjects_.push_back(o->Weak());
    }
    return;
  }
  for (eng::Widget* v : hiddenViews_) v->SetActive(true);
  hiddenViews_.clear();
  for (const auto& w : hiddenObjects_)
    if (auto o = w.lock(); o && !o->IsDestroyed()) o->render.visible = true;
  hiddenObjects_.clear();
}

}  // namespace tripile
