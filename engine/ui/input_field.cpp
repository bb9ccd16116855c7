/*
 * Keeps a line of text in text_ and mirrors it into a Text child, with a second Text as
 * placeholder. Typed input and Backspace build a new string, pass it to SetText, which updates the
 * children, and then call Changed for the handlers. Losing focus runs onEndEdit. Draw adds the
 * focus ring and caret on top of the image.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/utf8.h"

namespace eng {
namespace {

constexpr float kTextInset = 28.0f;
constexpr float kCaretWidth = 4.0f;
constexpr float kFocusOutline = 4.0f;

// In a box 640 wide the line starts at x = 28 and is 584 wide. Wrapping is off because Draw places
// the caret on a single line.
std::shared_ptr<Text> MakeLine(std::string text, Color color) {
  auto t = std::make_shared<Text>(std::move(text));
  t->rect = RectTransform::Stretch();
  t->rect.SetOffsets(Vec2{kTextInset, 0.0f}, Vec2{-kTextInset, 0.0f});
  t->hAlign = HAlign::Left;
  t->wrap = false;
  t->SetColor(color);
  return t;
}

}  // namespace

InputField::InputField(std::string placeholder) {
  rect.sizeDelta = Vec2{640.0f, 120.0f};
  cornerRadius = ui_style::kCornerRadius;
  outline = {3.0f, ui_style::kTrackColor};
  clipChildren = true;
  text_component_ = MakeLine({}, ui_style::kTextColor);
  text_component_->name = "Text";
  placeholder_ = MakeLine(std::move(placeholder), ui_style::kPlaceholderColor);
  placeholder_->name = "Placeholder";
  AddChild(placeholder_);
  AddChild(text_component_);
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  text_component_->SetText(text_);
  placeholder_->active = text_.empty();
}

// `length` is the count of code points already in the text, so a minus passes only as the first
// one: typing "1-2" into an empty Integer field gives "12".
bool InputField::Accepts(char32_t c, std::size_t length) const {
  if (c < 0x20 || c == 0x7F || c == kReplacementChar) return false;
  if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) return false;
  if (content == InputContent::Integer)
    return (c >= U'0' && c <= U'9') || (c == U'-' && length == 0);
  return true;
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_ || !interactable) return;
  // Collecting into a copy runs the handlers once per call, not once per character, and not at all
  // if everything was rejected.
  std::string next = text_;
  std::size_t length = DecodeUtf8(text_).size();
  for (const char32_t c : DecodeUtf8(utf8)) {
    if (!Accepts(c, length)) continue;
    AppendUtf8(next, c);
    ++length;
  }
  if (next == text_) return;
  SetText(std::move(next));
  Changed();
}

bool InputField::OnKey(UiKey key) {
  if (key == UiKey::Backspace) {
    if (!text_.empty() && interactable) {
      std::string next = text_;
      PopBackUtf8(next);
      SetText(std::move(next));
      Changed();
    }
    // Also true when nothing was deleted.
    return true;
  }
  return false;  // Enter and Escape end the edit
}

void InputField::OnFocusChanged(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (focused_) return;
  // The text and the handler list are copied so that a handler may change either while the loop
  // runs; focused_ is already false by then.
  const std::string final = text_;
  const auto handlers = onEndEdit;
  for (const auto& handler : handlers) {
    if (handler) handler(final);
  }
}

void InputField::Changed() {
  const std::string now = text_;
  const auto handlers = onValueChanged;
  for (const auto& handler : handlers) {
    if (handler) handler(now);
  }
}

void InputField::Draw(DrawContext& ctx) const {
  UiImage::Draw(ctx);
  if (!focused_) return;
  // Focus ring and caret; the caret sits after the last glyph of the (single) line.
  UiQuad ring;
  ring.min = ctx.layout.min;
  ring.max = ctx.layout.max;
  ring.color = focusColor;
  ring.cornerRadius = cornerRadius;
  // Covers the middle of the ring with the field's own colour, leaving a border kFocusOutline
  // wide. The default radius of 24 becomes 20, which keeps the border even at the corners.
  UiQuad inner = ring;
  inner.min += Vec2{kFocusOutline};
  inner.max -= Vec2{kFocusOutline};
  inner.color = color();
  inner.cornerRadius = glm::max(cornerRadius - kFocusOutline, 0.0f);
  ctx.Add(ring);
  ctx.Add(inner);
  const Rect box = ComputeRect(text_component_->rect, ctx.layout);
  const TextLayout& layout = text_component_->Layout(box.Size());
  // Relies on the layout having at least one line, even for empty text.
  const TextLine& line = layout.lines.back();
  const float x = box.min.x + line.origin.x + line.width + 2.0f;
  const float h = layout.lineHeight * 0.8f;
  const float y = box.min.y + layout.bounds.Center().y;
  UiQuad caret;
  caret.min = Vec2{x, y - h * 0.5f};
  caret.max = Vec2{x + kCaretWidth, y + h * 0.5f};
  caret.color = focusColor;
  caret.cornerRadius = kCaretWidth * 0.5f;
  ctx.Add(caret);
}

}  // namespace eng
