/*
 * Draws the booster pictures and the pointing hand from rounded, filled shapes, with no image
 * behind them. A public function adds a named root to the parent, and the drawing functions then
 * stack shapes on it through PictureShape. Later shapes cover earlier ones, and several pictures
 * rely on that: a patch in the button's blue stands for a hole, which works only on a background
 * of that colour.
 */
#include "game/shell/booster_pictures.h"

#include "engine/ui/style.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"
#include "game/scene/palette.h"

namespace tripile::ui {

// Turns shares into anchors: x = 0.14 with w = 0.72 gives anchors 0.14 and 0.86, so in a parent
// 200 wide the shape runs from 28 to 172. The roundness is passed on as it is, not as a share, so
// it does not follow the picture's size.
std::shared_ptr<eng::UiImage> PictureShape(eng::Widget& parent, float x, float y, float w, float h,
                                           eng::Color color, float roundness) {
  auto s = parent.Add<eng::UiImage>();
  s->rect.anchorMin = {x, y};
  s->rect.anchorMax = {x + w, y + h};
  // With no extra size and no offset, the anchors alone set the edges.
  s->rect.sizeDelta = {0.0f, 0.0f};
  s->rect.anchoredPosition = {0.0f, 0.0f};
  s->SetColor(color);
  s->cornerRadius = roundness;
  return s;
}

namespace {

void Magnet(eng::Widget& p) {
  const eng::Color red = palette::Rgb(236, 62, 70);
  const eng::Color tip = palette::Rgb(226, 230, 240);
  // A horseshoe: two legs on a rounded bow, with steel tips.
  PictureShape(p, 0.14f, 0.40f, 0.72f, 0.46f, red, eng::ui_style::kPill)->shadow.enabled = true;
  // The gap between the legs is painted, not cut out. It spans 0.36 to 0.64, the inner edges of
  // the two legs below, so moving a leg means moving this too.
  PictureShape(p, 0.36f, 0.40f, 0.28f, 0.24f, palette::kButtonBlue, 8.0f);
  PictureShape(p, 0.14f, 0.18f, 0.22f, 0.44f, red, 6.0f);
  PictureShape(p, 0.64f, 0.18f, 0.22f, 0.44f, red, 6.0f);
  PictureShape(p, 0.14f, 0.08f, 0.22f, 0.14f, tip, 6.0f);
  PictureShape(p, 0.64f, 0.08f, 0.22f, 0.14f, tip, 6.0f);
}

void Undo(eng::Widget& p) {
  const eng::Color arrow = palette::Rgb(255, 214, 64);
  // Three quarters of a ring, open at the top left, with the arrow head at its open end.
  auto ring = PictureShape(p, 0.12f, 0.14f, 0.76f, 0.76f, arrow, eng::ui_style::kPill);
  ring->fillMethod = eng::FillMethod::Radial;
  // The fill leaves 0.22 of the circle open for the arrow head.
  ring->SetFillAmount(0.78f);
  ring->shadow.enabled = true;
  // This disc shares the ring's centre (0.50, 0.52) and hides its middle, leaving a band 0.18
  // wide.
  PictureShape(p, 0.30f, 0.32f, 0.40f, 0.40f, palette::kButtonBlue, eng::ui_style::kPill);
  PictureShape(p, 0.04f, 0.06f, 0.30f, 0.30f, arrow, 10.0f);
  // Covering the top left corner of the square before it leaves an angle with two arms 0.16 wide,
  // which reads as the arrow head.
  PictureShape(p, 0.04f, 0.06f, 0.14f, 0.14f, palette::kButtonBlue, 4.0f);
}

// The four pieces do not overlap, so their order is free, unlike that of the shapes in the other
// pictures.
void Mix(eng::Widget& p) {
  // A handful of pieces in the pile's colours, tossed apart.
  PictureShape(p, 0.08f, 0.12f, 0.34f, 0.34f, palette::kLogoTiles[0], 12.0f)->shadow.enabled = true;
  PictureShape(p, 0.56f, 0.06f, 0.30f, 0.30f, palette::kLogoTiles[1], eng::ui_style::kPill)
      ->shadow.enabled = true;
  PictureShape(p, 0.18f, 0.58f, 0.30f, 0.30f, palette::kLogoTiles[2], eng::ui_style::kPill)
      ->shadow.enabled = true;
  PictureShape(p, 0.58f, 0.50f, 0.34f, 0.34f, palette::kLogoTiles[5], 12.0f)->shadow.enabled = true;
}

void Freeze(eng::Widget& p) {
  const eng::Color ice = palette::Rgb(200, 240, 255);
  const eng::Color hand = palette::Rgb(40, 110, 200);
  // A clock face under frost: a pale disc, a blue quarter of stopped time, two hands.
  auto face = PictureShape(p, 0.10f, 0.10f, 0.80f, 0.80f, ice, eng::ui_style::kPill);
  face->outline.width = 8.0f;
  face->outline.color = palette::kPanel;
  face->shadow.enabled = true;
  auto frost = PictureShape(p, 0.18f, 0.18f, 0.64f, 0.64f, palette::Rgb(120, 200, 255),
                            eng::ui_style::kPill);
  frost->fillMethod = eng::FillMethod::Radial;
  frost->SetFillAmount(0.25f);
  // The two hands overlap around the middle of the face, at 0.50, one pointing up and the other to
  // the right.
  PictureShape(p, 0.46f, 0.20f, 0.08f, 0.32f, hand, 4.0f);
  PictureShape(p, 0.46f, 0.46f, 0.28f, 0.08f, hand, 4.0f);
}

}  // namespace

std::shared_ptr<eng::Widget> MakeBoosterPicture(eng::Widget& parent, const std::string& name,
                                                const eng::RectTransform& rect, int index) {
  auto root = parent.Add<eng::Widget>();
  root->name = name;
  root->rect = rect;
  switch (index) {
    case 0:
      Magnet(*root);
      break;
    case 1:
      Undo(*root);
      break;
    case 2:
      Mix(*root);
      break;
    // An index outside 0 to 2 lands here, so a wrong one still shows a picture instead of an empty
    // root.
    default:
      Freeze(*root);
      break;
  }
  return root;
}

std::shared_ptr<eng::Widget> MakePointingHand(eng::Widget& parent, const std::string& name,
                                              const eng::RectTransform& rect) {
  const eng::Color skin = palette::Rgb(255, 222, 190);
  const eng::Color edge = palette::Rgb(200, 140, 100);
  auto root = parent.Add<eng::Widget>();
  root->name = name;
  root->rect = rect;
  // The fist above, the pointing finger reaching down to the bottom edge.
  auto fist = PictureShape(*root, 0.18f, 0.02f, 0.64f, 0.50f, skin, 36.0f);
  fist->outline.width = 6.0f;
  fist->outline.color = edge;
  fist->shadow.enabled = true;
  // Added after the fist, the finger covers the fist's outline where they overlap, from 0.40 to
  // 0.52, so the two read as one hand. It ends at 0.40 + 0.60 = 1.00, which puts the fingertip on
  // the rectangle's bottom edge.
  auto finger = PictureShape(*root, 0.38f, 0.40f, 0.24f, 0.60f, skin, eng::ui_style::kPill);
  finger->outline.width = 6.0f;
  finger->outline.color = edge;
  return root;
}

}  // namespace tripile::ui
