/*
 * Keeps an on/off flag, tells listeners when it changes, and draws it as a track with a knob over
 * its optional shadow. The knob's place is computed from the flag at each draw, so a change shows
 * at once, without a slide.
 */
#include "engine/ui/toggle.h"

namespace eng {
namespace {
constexpr float kKnobInset = 8.0f;
}

Toggle::Toggle(bool isOn) : isOn_(isOn) {
  rect.sizeDelta = Vec2{168.0f, 96.0f};
  cornerRadius = ui_style::kPill;
  knobShadow.enabled = true;
  knobShadow.offset = Vec2{0.0f, 4.0f};
  knobShadow.blur = 10.0f;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // Iterates over a copy, so a handler may add or remove handlers without invalidating this loop.
  const auto handlers = onValueChanged;
  for (const auto& handler : handlers) {
    if (handler) handler(isOn_);
  }
}

// In a 168 by 96 track at the origin the knob is 80 across, with its left edge at 8 when off and
// 80 when on.
Rect Toggle::KnobRect(const Rect& track) const {
  const float d = glm::max(track.Size().y - 2.0f * kKnobInset, 0.0f);
  const float left = isOn_ ? track.max.x - kKnobInset - d : track.min.x + kKnobInset;
  const float top = track.min.y + kKnobInset;
  return {Vec2{left, top}, Vec2{left + d, top + d}};
}

void Toggle::Draw(DrawContext& ctx) const {
  const Color tint = color();
  DrawBox(ctx, ctx.layout, (isOn_ ? onColor : offColor) * tint);
  const Rect knob = KnobRect(ctx.layout);
  if (knobShadow.enabled) {
    const float spread = knobShadow.blur * 0.5f;
    UiQuad s;
    s.min = knob.min + knobShadow.offset - Vec2{spread};
    s.max = knob.max + knobShadow.offset + Vec2{spread};
    s.color = knobShadow.color * Color{1.0f, 1.0f, 1.0f, tint.a};
    s.cornerRadius = ui_style::kPill;
    s.softness = glm::max(knobShadow.blur, 1.0f);
    ctx.Add(s);
  }
  UiQuad q;
  q.min = knob.min;
  q.max = knob.max;
  q.color = knobColor * Color{1.0f, 1.0f, 1.0f, tint.a};
  q.cornerRadius = ui_style::kPill;
  ctx.Add(q);
}

}  // namespace eng
