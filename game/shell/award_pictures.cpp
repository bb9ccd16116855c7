/*
 * Builds pictures out of plain coloured shapes, each picture under one named root widget that
 * takes the caller's rectangle. Shapes are placed by shares of that root and added from back to
 * front, so the order of the calls decides what covers what. An award is chosen by its index: some
 * are handed on to the booster pictures, and an index that names nothing else, a negative one
 * included, ends as the gift.
 */
#include "game/shell/award_pictures.h"

#include "engine/ui/style.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"
#include "game/scene/palette.h"
#include "game/shell/booster_pictures.h"
#include "game/shell/ui_kit.h"

namespace tripile::ui {
namespace {

std::shared_ptr<eng::Widget> Root(eng::Widget& parent, const std::string& name,
                                  const eng::RectTransform& rect) {
  auto root = parent.Add<eng::Widget>();
  root->name = name;
  root->rect = rect;
  return root;
}

// The ribbon's band goes on last so that it crosses both lid and box: it runs from 0.26, the lid's
// top, to 0.92, the box's bottom. The two pills meet at x = 0.50 as the bow.
void Gift(eng::Widget& p) {
  const eng::Color ribbon = palette::kButtonPink;
  PictureShape(p, 0.26f, 0.08f, 0.24f, 0.22f, ribbon, eng::ui_style::kPill);
  PictureShape(p, 0.50f, 0.08f, 0.24f, 0.22f, ribbon, eng::ui_style::kPill);
  PictureShape(p, 0.14f, 0.42f, 0.72f, 0.50f, palette::kCoin, 14.0f)->shadow.enabled = true;
  PictureShape(p, 0.08f, 0.26f, 0.84f, 0.20f, palette::kCoinShine, 12.0f)->shadow.enabled = true;
  PictureShape(p, 0.43f, 0.26f, 0.14f, 0.66f, ribbon, 6.0f);
}

}  // namespace

std::shared_ptr<eng::Widget> MakeAwardPicture(eng::Widget& parent, const std::string& name,
                                              const eng::RectTransform& rect, int index) {
  // Award 1 is booster 0, hence the shift by one. This returns before Root is called because the
  // booster picture adds a root of its own; a root made earlier would stay behind as an empty
  // widget.
  if (index >= 1 && index <= 4) return MakeBoosterPicture(parent, name, rect, index - 1);
  auto root = Root(parent, name, rect);
  if (index == 0) {
    // The heap sizes its coins by its own rectangle, so it takes the picture's size.
    MakeCoinHeap(*root, name + "Coins",
                 eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, rect.sizeDelta), 3);
  } else {
    Gift(*root);
  }
  return root;
}

std::shared_ptr<eng::Widget> MakeChestPicture(eng::Widget& parent, const std::string& name,
                                              const eng::RectTransform& rect) {
  const eng::Color wood = palette::Rgb(196, 112, 54);
  const eng::Color woodDark = palette::Rgb(150, 78, 36);
  auto root = Root(parent, name, rect);
  // The body, then the lid over its top, the gold bands across both and the lock in front.
  auto body = PictureShape(*root, 0.08f, 0.42f, 0.84f, 0.50f, wood, 10.0f);
  body->shadow.enabled = true;
  body->bevel = 4.0f;
  PictureShape(*root, 0.06f, 0.14f, 0.88f, 0.32f, woodDark, 22.0f)->shadow.enabled = true;
  PictureShape(*root, 0.06f, 0.40f, 0.88f, 0.07f, palette::kGold, 3.0f);
  // Both bands run from the lid's top at 0.14 to the body's bottom at 0.92, and each stands 0.20
  // in from its side (0.71 + 0.09 = 0.80).
  PictureShape(*root, 0.20f, 0.14f, 0.09f, 0.78f, palette::kGold, 3.0f);
  PictureShape(*root, 0.71f, 0.14f, 0.09f, 0.78f, palette::kGold, 3.0f);
  auto lock = PictureShape(*root, 0.41f, 0.36f, 0.18f, 0.22f, palette::kGoldLight, 6.0f);
  lock->outline = {3.0f, palette::kGoldDark};
  PictureShape(*root, 0.475f, 0.44f, 0.05f, 0.08f, palette::kGoldDark, 2.0f);
  return root;
}

}  // namespace tripile::ui
