/*
 * Draws a star in two layers, a pale base and a gold star over it that starts hidden and grows
 * when revealed. Build has to come first; after that OnShown and RevealStar can alternate, as each
 * stops the running tween before going on.
 */
#include "game/shell/popups/star.h"

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "game/scene/palette.h"

namespace tripile {

void Star::Build(eng::Renderer& renderer, eng::Widget& parent, const std::string& name,
                 const eng::RectTransform& rect) {
  // The depth follows the size: a star 200 tall gets 9.
  const float depth = rect.sizeDelta.y * 0.045f;
  root = ui::MakeIcon(renderer, parent, name, rect, ui::IconShape::Star, palette::kStarEmpty, depth)
             .root;
  ui::Icon gold = ui::MakeIcon(renderer, *root, name + "Gold", eng::RectTransform::Stretch(),
                               ui::IconShape::Star, palette::kGold, depth);
  // A small shine on the upper arm keeps the gold from reading flat.
  ui::Icon shine =
      ui::MakeIcon(renderer, *gold.face, name + "Shine",
                   eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f},
                                          {rect.sizeDelta.x * 0.42f, rect.sizeDelta.y * 0.42f}),
                   ui::IconShape::Star, palette::kGoldLight);
  shine.root->SetAlpha(0.55f);
  goldStar = gold.root;
  OnShown();
}

void Star::OnShown() {
  // A tween left running would go on raising the scale after it is set to 0.
  reveal_.Kill();
  goldStar->SetActive(false);
  goldStar->SetScale(0.0f);
}

void Star::RevealStar(eng::TweenManager& tweens) {
  goldStar->SetActive(true);
  eng::Widget* g = goldStar.get();
  reveal_.Kill();
  // The tween reads the current scale and moves it to 1, so the growth from nothing depends on
  // OnShown having run before.
  reveal_ = tweens.Float(
      std::weak_ptr<eng::Widget>(goldStar), [g] { return g->scale().x; },
      [g](float s) { g->SetScale(s); }, 1.0f, kRevealSeconds);
}

// True from the start of the growth, not its end, and false before Build.
bool Star::Revealed() const { return goldStar && goldStar->active; }

}  // namespace tripile
