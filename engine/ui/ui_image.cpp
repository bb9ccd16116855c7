/*
 * Builds an image from up to four quads, added back to front: shadow, bevel, outline, body. The
 * fill amount is applied first, since a linear fill shortens the rectangle they all share, while a
 * radial one is passed on in the quads.
 */
#include "engine/ui/ui_image.h"

namespace eng {

Panel::Panel() {
  SetColor(ui_style::kPanelColor);
  cornerRadius = ui_style::kCornerRadius;
  shadow.enabled = true;
}

void UiImage::Draw(DrawContext& ctx) const { DrawBox(ctx, ctx.layout, color()); }

void UiImage::DrawBox(DrawContext& ctx, const Rect& box, Color fill) const {
  Rect r = box;
  float radial = 1.0f;
  if (fillAmount_ < 1.0f) {
    if (fillMethod == FillMethod::Radial) radial = fillAmount_;
    // At 0.25 a box 200 wide keeps its left 50 pixels; the vertical case keeps the bottom by
    // moving the top edge down.
    if (fillMethod == FillMethod::Horizontal) r.max.x = r.min.x + r.Size().x * fillAmount_;
    if (fillMethod == FillMethod::Vertical) r.min.y = r.max.y - r.Size().y * fillAmount_;
    if (fillAmount_ <= 0.0f) return;
  }
  // A partial sweep casts no shadow, since this quad is given no radial fill and would show the
  // whole shape.
  if (shadow.enabled && radial >= 1.0f) {
    // The blur fades across the edge of the offset box, half inside and half outside it.
    UiQuad q;
    q.min = r.min + shadow.offset;
    // Reaches down by the bevel as well, so the shadow covers the raised key's full height.
    q.max = r.max + shadow.offset + Vec2{0.0f, bevel};
    q.color = shadow.color * Color{1.0f, 1.0f, 1.0f, fill.a};
    q.cornerRadius = cornerRadius;
    q.softness = glm::max(shadow.blur, 1.0f);
    ctx.Add(q);
  }
  if (bevel > 0.0f) {
    UiQuad q;
    q.min = r.min + Vec2{0.0f, bevel};
    q.max = r.max + Vec2{0.0f, bevel};
    q.color = Color{Vec3{fill} * bevelShade, fill.a};
    q.cornerRadius = cornerRadius;
    q.radialFill = radial;
    ctx.Add(q);
  }
  Rect body = r;
  float bodyRadius = cornerRadius;
  if (outline.width > 0.0f) {
    UiQuad q;
    q.min = r.min;
    q.max = r.max;
    q.color = outline.color * Color{1.0f, 1.0f, 1.0f, fill.a};
    q.cornerRadius = cornerRadius;
    q.radialFill = radial;
    ctx.Add(q);
    // The outline is a full quad behind the body, seen only where the body is inset. Reducing the
    // radius by the same width keeps the corners concentric: 24 with an outline of 4 gives 20.
    body = r.Inset(outline.width);
    bodyRadius = glm::max(cornerRadius - outline.width, 0.0f);
  }
  UiQuad q;
  q.min = body.min;
  q.max = body.max;
  q.color = fill;
  q.cornerRadius = bodyRadius;
  q.softness = glm::max(softness, 1.0f);
  q.radialFill = radial;
  q.texture = texture;
  q.alphaTexture = alphaTexture;
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  // Cuts the picture along with the rectangle; without this the whole picture would be squeezed
  // into the filled part.
  if (texture >= 0 && fillMethod == FillMethod::Horizontal && fillAmount_ < 1.0f) {
    q.uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fillAmount_;
  }
  if (texture >= 0 && fillMethod == FillMethod::Vertical && fillAmount_ < 1.0f) {
    q.uvMin.y = uvMax.y - (uvMax.y - uvMin.y) * fillAmount_;
  }
  ctx.Add(q);
}

}  // namespace eng
