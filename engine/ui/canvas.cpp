/*
 * Fits a fixed reference canvas to the screen, routes pointer and key input to widgets, and draws
 * the widget tree. Hit tests, drawing and rectangle queries all derive positions through
 * ChildGeometry, from the root down, so what is touched matches what is drawn. A press is
 * remembered in pressed_ from PointerDown until PointerUp, and a release inside a focusable widget
 * sets focused_, which receives text and keys. Both are weak references, so a widget removed
 * meanwhile is simply no longer found.
 */
#include "engine/ui/canvas.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/font.h"

namespace eng {
namespace {

constexpr Rect kUnclipped{Vec2{-1.0e9f}, Vec2{1.0e9f}};

// A widget's rectangle before scaling, the map from there to the canvas, and the whole screen
// in canvas pixels (for widgets that cover it).
struct Geometry {
  Rect layout;
  UiTransform transform;
  Rect screen;
  Rect OnCanvas() const { return transform.Apply(layout); }
};

Geometry CanvasGeometry(const Rect& screen) {
  return {Rect{Vec2{0.0f}, Canvas::kReferenceSize}, UiTransform{}, screen};
}

// The screen in a widget's layout space, through the inverse of its parents' scaling; a parent
// scaled to nothing has no such space, and its own rectangle stands in.
Rect ScreenInLayout(const Geometry& parent) {
  const UiTransform& t = parent.transform;
  if (t.scale.x == 0.0f || t.scale.y == 0.0f) return parent.layout;
  // With scale 0.5 and translate 100, screen edge 0 becomes (0 - 100) / 0.5 = -200, which the
  // parent's transform maps back to 0.
  return {(parent.screen.min - t.translate) / t.scale, (parent.screen.max - t.translate) / t.scale};
}

Geometry ChildGeometry(const Geometry& parent, const Widget& w) {
  Geometry g;
  g.screen = parent.screen;
  g.layout = ComputeRect(w.rect, w.coversScreen ? ScreenInLayout(parent) : parent.layout);
  // The pivot is a fraction of the unscaled size: min 100, size 200 and pivot 0.5 give 200. Scale
  // goes only into the transform, so animating it never changes the layout of the children.
  const Vec2 pivot = g.layout.min + w.rect.pivot * g.layout.Size();
  g.transform =
      parent.transform.After(UiTransform::ScaleAbout(pivot, w.scale() * w.FeedbackScale()));
  return g;
}

// The widget's geometry through its parents, if its chain of parents ends at `root`.
bool GeometryUnder(const Widget& root, const Rect& screen, const Widget& w, Geometry& out) {
  std::vector<const Widget*> chain;
  for (const Widget* p = &w; p != nullptr; p = p->parent()) chain.push_back(p);
  // The last entry is the topmost ancestor; a detached widget ends at some other one.
  if (chain.back() != &root) return false;
  Geometry g = CanvasGeometry(screen);
  // Goes from the root down, because each geometry needs its parent's.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) g = ChildGeometry(g, **it);
  out = g;
  return true;
}

// Children before their parent and later siblings first: the reverse of the drawing order.
std::shared_ptr<Widget> HitIn(const std::shared_ptr<Widget>& w, const Geometry& parent,
                              const Rect& clip, Vec2 p) {
  if (!w->active) return nullptr;
  const Geometry g = ChildGeometry(parent, *w);
  const Rect onCanvas = g.OnCanvas();
  // Clipping binds the children only; the widget itself is tested against the clip it inherited.
  const Rect childClip = w->clipChildren ? clip.Intersect(onCanvas) : clip;
  const auto& children = w->children();
  // Children are searched even when the point is outside this widget, since without clipChildren
  // they may extend beyond it.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (auto hit = HitIn(*it, g, childClip, p)) return hit;
  }
  if (w->TakesPointer() && onCanvas.Contains(p) && clip.Contains(p)) return w;
  return nullptr;
}

// What a widget passes down to its children besides its geometry.
struct Inherited {
  Color tint{1.0f};
  float saturation = 1.0f;
  Rect clip = kUnclipped;
};

void DrawTree(const Widget& w, const Geometry& parent, const Inherited& from, int fontTexture,
              UiDrawList& out) {
  if (!w.active) return;
  const Geometry g = ChildGeometry(parent, w);
  Inherited mine = from;
  mine.tint *= w.FeedbackTint() * Color{1.0f, 1.0f, 1.0f, w.alpha()};
  // Alpha multiplies down the tree (0.5 inside 0.5 gives 0.25), so a widget faded to nothing takes
  // its whole subtree with it.
  if (mine.tint.a <= 0.001f) return;
  mine.saturation *= w.FeedbackSaturation();
  // Passes the inherited clip, not the widget's own, which is narrowed below for the children.
  DrawContext ctx{out, g.layout, g.transform, mine.tint, mine.saturation, from.clip, fontTexture};
  w.Draw(ctx);
  if (w.clipChildren) mine.clip = from.clip.Intersect(g.OnCanvas());
  for (const auto& child : w.children()) DrawTree(*child, g, mine, fontTexture, out);
}

}  // namespace

Canvas::Canvas() : root_(std::make_shared<Widget>()) {
  root_->name = "Canvas";
  root_->rect = RectTransform::Stretch();
  SetScreenSize(kReferenceSize);
}

Canvas::~Canvas() = default;

void Canvas::SetScreenSize(Vec2 pixels) {
  // Written as a negated test so that NaN is refused too. It keeps scale_ above zero, and
  // ScreenToCanvas divides by it.
  if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
    log::Warning("ui: screen size {}x{} ignored", pixels.x, pixels.y);
    return;
  }
  screen_ = pixels;
  // A 1080 x 2400 screen gives min(1, 1.25) = 1 and an offset of (0, 240): bars of 240 pixels
  // above and below.
  scale_ = glm::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
  offset_ = (pixels - kReferenceSize * scale_) * 0.5f;
}

std::shared_ptr<Widget> Canvas::HitAt(Vec2 canvasPoint) const {
  return HitIn(root_, CanvasGeometry(ScreenOnCanvas()), kUnclipped, canvasPoint);
}

std::shared_ptr<Widget> Canvas::HitTest(Vec2 screenPx) const {
  return HitAt(ScreenToCanvas(screenPx));
}

PointerEvent Canvas::EventFor(const Widget& w, Vec2 canvasPoint) const {
  PointerEvent e;
  e.point = canvasPoint;
  Geometry g;
  // Taken out of the canvas while pressed.
  if (!GeometryUnder(*root_, ScreenOnCanvas(), w, g)) return e;
  e.rectOnCanvas = g.OnCanvas();
  // Being within the rectangle is not enough: another widget on top at this point makes it false.
  e.inside = w.ActiveInHierarchy() && HitAt(canvasPoint).get() == &w;
  return e;
}

bool Canvas::PointerDown(Vec2 screenPx) {
  const Vec2 p = ScreenToCanvas(screenPx);
  // A press without a release before it (a lost window event) cancels the earlier one.
  if (const auto earlier = pressed_.lock()) earlier->OnPointerUp(PointerEvent{p, {}, false});
  const std::shared_ptr<Widget> hit = HitAt(p);
  // The old field loses focus before the new press is delivered, also when the press hits nothing.
  if (const auto focused = focused_.lock(); focused && focused != hit) ClearFocus();
  pressed_ = hit;
  pressPoint_ = p;
  if (!hit) return false;
  PointerEvent e = EventFor(*hit, p);
  // EventFor repeats the hit test, and ClearFocus may have run a handler in between; the press
  // still counts as inside for the widget picked above.
  e.inside = true;
  hit->OnPointerDown(e);
  return true;
}

void Canvas::PointerMove(Vec2 screenPx) {
  const std::shared_ptr<Widget> w = pressed_.lock();
  if (!w) return;
  const Vec2 p = ScreenToCanvas(screenPx);
  // Distance is measured from the press point: a move of (12, 16) is 20 and stays a tap, (18, 24)
  // is 30 and is handed over. If no ancestor takes it, the control keeps the drag.
  if (!w->TakesDrag() && glm::length(p - pressPoint_) > kDragSlop && HandDragOver(w, p)) return;
  w->OnPointerDrag(EventFor(*w, p));
}

bool Canvas::HandDragOver(const std::shared_ptr<Widget>& w, Vec2 canvasPoint) {
  Widget* taker = w->parent();
  while (taker && !taker->TakesDrag()) taker = taker->parent();
  if (!taker || !taker->ActiveInHierarchy()) return false;
  // The tree holds the taker through its parent (or it is the root).
  std::shared_ptr<Widget> held = taker == root_.get() ? root_ : nullptr;
  if (!held && taker->parent())
    for (const auto& c : taker->parent()->children())
      if (c.get() == taker) held = c;
  if (!held) return false;
  // The control lets go without a click; the list takes the press from where it began, so the
  // content follows the finger without a jump.
  w->OnPointerUp(PointerEvent{canvasPoint, {}, false});
  // The new holder takes drags itself, so later moves go straight to it and are not handed on
  // again.
  pressed_ = held;
  PointerEvent down = EventFor(*held, pressPoint_);
  down.inside = true;
  held->OnPointerDown(down);
  held->OnPointerDrag(EventFor(*held, canvasPoint));
  return true;
}

bool Canvas::Wheel(Vec2 screenPx, float notches) {
  if (notches == 0.0f) return false;
  std::shared_ptr<Widget> hit = HitAt(ScreenToCanvas(screenPx));
  for (Widget* w = hit.get(); w != nullptr; w = w->parent())
    if (w->OnWheel(notches)) return true;
  return false;
}

bool Canvas::PointerUp(Vec2 screenPx) {
  const Vec2 p = ScreenToCanvas(screenPx);
  const std::shared_ptr<Widget> w = pressed_.lock();
  // Cleared before the handler runs, so the press is over whatever the handler does.
  pressed_.reset();
  if (!w) return HitAt(p) != nullptr;
  // Taken before OnPointerUp, whose handler may hide or remove the widget; the focus decision
  // below uses this earlier state.
  const PointerEvent e = EventFor(*w, p);
  w->OnPointerUp(e);
  if (e.inside && w->Focusable()) SetFocus(w);
  return true;
}

void Canvas::SetFocus(const std::shared_ptr<Widget>& w) {
  // Refocusing the same widget sends no second notice. Otherwise the old one hears of its loss
  // before the new one hears of its gain.
  if (focused_.lock() == w) return;
  ClearFocus();
  focused_ = w;
  w->OnFocusChanged(true);
}

void Canvas::ClearFocus() {
  const std::shared_ptr<Widget> w = focused_.lock();
  // Reset before the notice, so a handler that calls ClearFocus again finds nothing to clear.
  focused_.reset();
  if (w) w->OnFocusChanged(false);
}

bool Canvas::TextInput(std::string_view utf8) {
  const std::shared_ptr<Widget> w = focused_.lock();
  if (!w) return false;
  // A field hidden while focused loses focus here, at the next input, and the text is reported as
  // unused.
  if (!w->ActiveInHierarchy()) {
    ClearFocus();
    return false;
  }
  w->OnTextInput(utf8);
  return true;
}

bool Canvas::KeyDown(UiKey key) {
  const std::shared_ptr<Widget> w = focused_.lock();
  if (!w) return false;
  if (!w->ActiveInHierarchy()) {
    ClearFocus();
    return false;
  }
  // A key the widget declines ends its focus, yet still counts as used.
  if (!w->OnKey(key)) ClearFocus();
  return true;
}

std::shared_ptr<Widget> Canvas::FindByName(std::string_view name) const {
  if (root_->name == name) return root_;
  return root_->FindByName(name);
}

Rect Canvas::WidgetRectOnCanvas(const Widget& w) const {
  Geometry g;
  if (!GeometryUnder(*root_, ScreenOnCanvas(), w, g)) {
    log::Warning("ui: widget '{}' is not in this canvas", w.name);
    return {};
  }
  return g.OnCanvas();
}

Rect Canvas::WidgetLayoutRect(const Widget& w) const {
  Geometry g;
  if (!GeometryUnder(*root_, ScreenOnCanvas(), w, g)) {
    log::Warning("ui: widget '{}' is not in this canvas", w.name);
    return {};
  }
  return g.layout;
}

Rect Canvas::WidgetRectOnScreen(const Widget& w) const {
  const Rect r = WidgetRectOnCanvas(w);
  // An empty rectangle is returned unmapped, since mapping would give it a position from the
  // offset.
  if (r.Empty()) return r;
  return {CanvasToScreen(r.min), CanvasToScreen(r.max)};
}

void Canvas::Build(UiDrawList& out) {
  out.canvasSize = kReferenceSize;
  out.scale = scale_;
  out.offset = offset_;
  // The atlas is uploaded on the first Build that has an uploader. A failure is remembered, so it
  // is neither retried nor logged each frame until ForgetTextures.
  if (fontTexture_ < 0 && uploadTexture && !uploadFailed_) {
    const Font& font = Font::Shared();
    fontTexture_ = uploadTexture(font.AtlasWidth(), font.AtlasHeight(), font.Coverage().data());
    if (fontTexture_ < 0) {
      uploadFailed_ = true;
      log::Error("ui: the font atlas upload failed; texts will not be drawn");
    }
  }
  DrawTree(*root_, CanvasGeometry(ScreenOnCanvas()), Inherited{}, fontTexture_, out);
}

}  // namespace eng
