#pragma once
// The game scene's objects as one thing that can be hidden and shown again (the quest manager's
// `GameSceneObjects`): the screens that stand for the game (the menu, the level screen) and
// every object of the world that is drawn now. The level chest hides them while it is open, so
// only the chest stands in front of the sky. Hiding remembers what it hid, and showing brings
// back exactly that: what was hidden before stays hidden.
#include <memory>
#include <vector>

namespace eng {
class Scene;
class SceneObject;
class Widget;
}  // namespace eng

namespace tripile {

class SceneVisibility {
 public:
  // The world whose drawn objects are hidden; set by the quest manager.
  eng::Scene* scene = nullptr;
  // The game's screens, set by the screen flow, which owns them for the whole scene.
  std::vector<eng::Widget*> views;

  void SetVisible(bool visible);
  bool Visible() const { return visible_; }

 private:
  std::vector<std::weak_ptr<eng::SceneObject>> hiddenObjects_;
  std::vector<eng::Widget*> hiddenViews_;
  bool visible_ = true;
};

}  // namespace tripile
