#pragma once
// The UI's root and its window onto the screen. The tree is laid out in a 1080 x 1920 reference
// canvas (canvas pixels, y down) which is scaled uniformly to fit the screen and centred, with
// bars on the sides or at the top and bottom when the shapes differ:
//   screen pixel = canvas pixel * scale + offset,  scale = min(w / 1080, h / 1920).
// Pointer events hit the topmost active widget that takes the pointer (controls and widgets
// marked blocksPointer), searched in reverse draw order; the one pressed keeps the pointer until
// release, except that a press which moves more than kDragSlop is handed to the nearest
// ancestor that takes drags (a scrolling list), the control's own press being cancelled. The
// mouse wheel goes to the widget under the pointer and up its parents until one uses it. Text
// entry goes to the focused input field. A widget marked coversScreen is laid out
// in the whole screen (ScreenOnCanvas) rather than in its parent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/widget.h"

namespace eng {

class Canvas {
 public:
  static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};
  // How far (canvas pixels) a press may move and still be a tap on its control.
  static constexpr float kDragSlop = 24.0f;

  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Uploads the font atlas and returns the renderer's texture id, -1 on failure. The pixels are
  // one coverage byte per texel (Font::Coverage): a single-channel texture, filtered linearly.
  // Unset (headless): texts still lay out and hit tests work, but no glyph quads are emitted.
  std::function<int(int width, int height, const std::uint8_t* pixels)> uploadTexture;
  // Forgets the uploaded atlas, so the next Build uploads it again (a new GL context).
  void ForgetTextures() {
    fontTexture_ = -1;
    uploadFailed_ = false;
  }

  const std::shared_ptr<Widget>& root() const { return root_; }
  template <typename T, typename... Args>
  std::shared_ptr<T> Add(Args&&... args) {
    return root_->Add<T>(std::forward<Args>(args)...);
  }

  void SetScreenSize(Vec2 pixels);
  Vec2 screenSize() const { return screen_; }
  float scale() const { return scale_; }
  Vec2 offset() const { return offset_; }
  Vec2 ScreenToCanvas(Vec2 screenPx) const { return (screenPx - offset_) / scale_; }
  Vec2 CanvasToScreen(Vec2 canvasPx) const { return canvasPx * scale_ + offset_; }
  // The whole screen in canvas pixels: the reference canvas plus the bars around it.
  Rect ScreenOnCanvas() const { return {ScreenToCanvas(Vec2{0.0f}), ScreenToCanvas(screen_)}; }

  // Each returns whether a widget took the pointer (so the 3D field below must not).
  bool PointerDown(Vec2 screenPx);
  bool PointerUp(Vec2 screenPx);
  void PointerMove(Vec2 screenPx);
  // The mouse wheel at a screen point; returns whether a widget used it.
  bool Wheel(Vec2 screenPx, float notches);
  // The widget a press at this point would go to, or null.
  std::shared_ptr<Widget> HitTest(Vec2 screenPx) const;

  // Keyboard for the focused input field; each returns whether it was used.
  bool TextInput(std::string_view utf8);
  bool KeyDown(UiKey key);
  bool WantsTextInput() const { return !focused_.expired(); }
  void ClearFocus();

  std::shared_ptr<Widget> FindByName(std::string_view name) const;
  template <typename T>
  std::shared_ptr<T> Find(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(FindByName(name));
  }
  // Where a widget is drawn (its scale and its parents' included); an empty rectangle, with a
  // warning, for a widget that is not in this canvas.
  Rect WidgetRectOnCanvas(const Widget& w) const;
  Rect WidgetRectOnScreen(const Widget& w) const;
  // The rectangle the widget is laid out in, before any scale of it or its parents (a popup's
  // pop-in): its size is the one its anchors give.
  Rect WidgetLayoutRect(const Widget& w) const;

  // Appends this frame's quads: for each active widget, its shadow, body and glyphs, parents
  // before children.
  void Build(UiDrawList& out);

 private:
  std::shared_ptr<Widget> HitAt(Vec2 canvasPoint) const;
  PointerEvent EventFor(const Widget& w, Vec2 canvasPoint) const;
  void SetFocus(const std::shared_ptr<Widget>& w);
  // Hands the press to the nearest ancestor of `w` that takes drags, if there is one.
  bool HandDragOver(const std::shared_ptr<Widget>& w, Vec2 canvasPoint);

  std::shared_ptr<Widget> root_;
  Vec2 screen_ = kReferenceSize;
  float scale_ = 1.0f;
  Vec2 offset_{0.0f};
  int fontTexture_ = -1;
  bool uploadFailed_ = false;
  std::weak_ptr<Widget> pressed_;
  Vec2 pressPoint_{0.0f};  // canvas pixels
  std::weak_ptr<Widget> focused_;
};

}  // namespace eng
