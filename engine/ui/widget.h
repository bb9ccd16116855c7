#pragma once
// The retained UI tree. A widget has a name, an anchored rectangle (engine/ui/rect_transform.h:
// canvas pixels, y down), an active flag, and children drawn after it in order, so later
// siblings lie on top. Widgets are held by std::shared_ptr; tweens hold weak_ptrs and animate
// through the plain setters below. The canvas (engine/ui/canvas.h) lays the tree out, draws it
// and routes the pointer and the keyboard to it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class Canvas;

// Keys the UI itself reacts to (text entry); everything else stays with the game.
enum class UiKey { Backspace, Enter, Escape };

struct PointerEvent {
  Vec2 point{0.0f};     // canvas pixels
  Rect rectOnCanvas;    // the receiving widget's rectangle, as drawn
  bool inside = false;  // the point is over the receiving widget (and nothing on top of it)
};

class Widget {
 public:
  Widget() = default;
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  std::string name;
  RectTransform rect;
  bool active = true;          // inactive widgets and their children are neither drawn nor hit
  bool blocksPointer = false;  // takes taps over its rectangle (a modal popup's dimmer)
  bool clipChildren = false;   // children are cut to this widget's rectangle
  // Laid out in the whole screen instead of in its parent: the bars beside or above the
  // reference canvas are included, so a backdrop or a fade leaves no band uncovered and a bar
  // anchored to an edge sits at the screen's edge on every shape of screen.
  bool coversScreen = false;

  // The tree. Adding a child that has a parent moves it; removing it from the parent may free
  // it, when nothing else holds it.
  template <typename T, typename... Args>
  std::shared_ptr<T> Add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    AddChild(child);
    return child;
  }
  void AddChild(std::shared_ptr<Widget> child);
  void RemoveChild(const Widget& child);
  void RemoveAllChildren();
  Widget* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Widget>>& children() const { return children_; }
  void SetActive(bool on) { active = on; }
  bool ActiveInHierarchy() const;
  // First descendant of that name, depth first in draw order; inactive ones count too, so a
  // hidden popup can be found and shown.
  std::shared_ptr<Widget> FindByName(std::string_view widgetName) const;

  // Animated properties. `color` is this widget's own colour (fill, text, track); `alpha`
  // multiplies the widget and all its children; `scale` is about the pivot and carries the
  // children along.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 s) { scale_ = s; }
  void SetScale(float s) { scale_ = Vec2{s}; }
  Vec2 anchoredPosition() const { return rect.anchoredPosition; }
  void SetAnchoredPosition(Vec2 p) { rect.anchoredPosition = p; }
  Vec2 sizeDelta() const { return rect.sizeDelta; }
  void SetSizeDelta(Vec2 s) { rect.sizeDelta = s; }

  // What the canvas asks each frame: the quads, whether taps stop here, and the feedback of
  // the press state: a scale (about the pivot, times `scale`), a tint and a saturation (times
  // the parents'), all reaching the children too.
  virtual void Draw(DrawContext& /*ctx*/) const {}
  virtual bool TakesPointer() const { return blocksPointer; }
  // Takes over a press that started on one of its descendants once the pointer has moved far
  // enough (a list that scrolls under its buttons).
  virtual bool TakesDrag() const { return false; }
  virtual Vec2 FeedbackScale() const { return Vec2{1.0f}; }
  virtual Color FeedbackTint() const { return Color{1.0f}; }
  virtual float FeedbackSaturation() const { return 1.0f; }

 protected:
  friend class Canvas;

  // Input hooks, called by the canvas.
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  // The mouse wheel over this widget or its descendants: positive notches turn it away from the
  // player. Returns whether it was used (otherwise it goes on to the parent).
  virtual bool OnWheel(float /*notches*/) { return false; }
  virtual bool Focusable() const { return false; }
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnTextInput(std::string_view /*utf8*/) {}
  // Returns whether the widget keeps the focus.
  virtual bool OnKey(UiKey /*key*/) { return true; }

 private:
  Widget* parent_ = nullptr;
  std::vector<std::shared_ptr<Widget>> children_;
  Color color_{1.0f};
  float alpha_ = 1.0f;
  Vec2 scale_{1.0f};
};

// The child named `name` below `w`, cast to the wanted widget type; null when absent or of
// another type.
template <typename T>
std::shared_ptr<T> FindWidget(const Widget& w, std::string_view name) {
  return std::dynamic_pointer_cast<T>(w.FindByName(name));
}

}  // namespace eng
