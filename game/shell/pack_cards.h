#pragma once
// The cards of the pack lists, built from the UI kit so the packs screen and the shop panel
// share one look: a coin offer (a heap of coins, the amount, the price), a bundle or the starter
// pack (a row of what it holds: the four boosters, coins, infinite lives; the price below), the
// no-ads offer (its done look covers the card once ads are removed), a timed card (the free pack
// and the booster deal, with the countdown over their button), the starter items and a section's
// heading. A card stands in its list at the top centre; StackCards lays a list out.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "content/packs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"

namespace tripile::ui {

inline constexpr float kCardSpacing = 30.0f;
inline constexpr float kSectionHeaderHeight = 110.0f;
inline constexpr float kCoinCardHeight = 230.0f;
inline constexpr float kBundleCardHeight = 420.0f;
// With the spacing below it, the 490 units a starter offer takes in its list.
inline constexpr float kStarterCardHeight = 460.0f;
inline constexpr float kNoAdsCardHeight = 270.0f;
inline constexpr float kTimedCardHeight = 420.0f;
inline constexpr float kStarterItemsHeight = 250.0f;

struct PackCard {
  std::shared_ptr<eng::Panel> card;  // named after the offer
  std::shared_ptr<eng::Button> button;
  // In the order Magnet, Undo, Mix, Freeze; null on a coin offer.
  std::array<std::shared_ptr<eng::Text>, 4> boosterAmounts;
  std::shared_ptr<eng::Text> coinAmount;  // its parent is the coin's chip
  std::shared_ptr<eng::Widget> doneLook;  // the no-ads offer's, hidden
  std::shared_ptr<eng::Widget> badge;     // a ribbon on the card's corner, if it has one
  std::shared_ptr<eng::Text> timerText;   // a timed card's countdown; its parent is hidden
};

float OfferCardHeight(const content::PackOffer& offer);

// An offer of content/packs.h: its button is named offer.name + "Buy" and shows `price`.
PackCard MakeOfferCard(eng::Widget& parent, const content::PackOffer& offer, float width,
                       const std::string& price, std::function<void()> onBuy);

// The free pack (`price` < 0: a button to watch an ad) or the booster deal (a price in coins):
// `perBooster` of each booster, the countdown over the button.
PackCard MakeTimedCard(eng::Widget& parent, const std::string& name, float width,
                       const std::string& title, int perBooster, int price,
                       std::function<void()> onPress);

// Two starter items side by side, as one list entry.
struct StarterItemCard {
  std::shared_ptr<eng::Panel> card;
  std::shared_ptr<eng::Widget> locked, unlocked;
  std::shared_ptr<eng::UiImage> mainImage;
  std::shared_ptr<eng::Text> amount, openAtLevel;
};
std::shared_ptr<eng::Widget> MakeStarterItemsRow(eng::Widget& parent, float width,
                                                 std::array<StarterItemCard, 2>& out);

std::shared_ptr<eng::Text> MakeSectionHeader(eng::Widget& parent, const std::string& name,
                                             const std::string& text, float width);

// Lays the active children of `content` out from `top` down, each below the last with
// `spacing` between, centred; returns where the last one ends (plus the spacing).
float StackCards(eng::Widget& content, float top, float spacing);

}  // namespace tripile::ui
