/*
 * Applies a widget's inherited saturation, tint, transform and clip to a quad and appends it,
 * unless nothing would show.
 */
#include "engine/ui/draw_context.h"

namespace eng {

void DrawContext::Add(UiQuad q) const {
  if (saturation < 1.0f) {
    const float luma = glm::dot(Vec3{q.color}, Vec3{0.2126f, 0.7152f, 0.0722f});
    q.color = Color{glm::mix(Vec3{luma}, Vec3{q.color}, saturation), q.color.a};
  }
  q.color *= tint;
  if (q.color.a <= 0.001f) return;
  const Rect r = transform.Apply(Rect{q.min, q.max});
  if (r.Empty()) return;
  const Rect visible = r.Intersect(clip);
  if (visible.Empty()) return;
  const float s = transform.UniformScale();
  // Keeps the full rectangle and passes the clip separately, so clipping does not move the rounded
  // corners.
  q.min = r.min;
  q.max = r.max;
  q.cornerRadius = glm::min(q.cornerRadius * s, glm::min(r.Size().x, r.Size().y) * 0.5f);
  q.softness *= s;
  q.clipMin = glm::max(q.clipMin, clip.min);
  q.clipMax = glm::min(q.clipMax, clip.max);
  out.quads.push_back(q);
}

}  // namespace eng
