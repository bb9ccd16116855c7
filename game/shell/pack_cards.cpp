/*
 * Builds the widget trees of the pack lists and hands back pointers to the parts that change
 * later. MakeOfferCard picks a builder from the offer's flags; that builder makes the panel, hangs
 * the title, contents and button on it, and stores the changing labels in a PackCard. An offer's
 * booster and coin labels start empty, so the caller has to fill them in, while a timed card
 * writes its own counts. Cards are created at the top of their parent and overlap until StackCards
 * spaces them, so it must run after building and again when a card is shown or hidden.
 */
#include "game/shell/pack_cards.h"

#include <algorithm>
#include <utility>

#include "engine/ui/style.h"
#include "game/scene/palette.h"
#include "game/shell/booster_pictures.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile::ui {
namespace {

using eng::RectTransform;
using eng::Vec2;

constexpr float kCardRadius = 44.0f;
constexpr float kChip = 116.0f;  // a chip's tile
// Added to the tile this gives the usual step from chip to chip, 116 + 22 = 138 units.
constexpr float kChipGap = 22.0f;
constexpr float kChipLabel = 50.0f;
// Labels reach past their tile: "30 min" is wider than a tile, its neighbours' "x2" narrower.
constexpr float kChipLabelWidth = kChip + 64.0f;
// Indexed by booster number. The same index picks the picture in MakeBoosterPicture and the slot
// in PackCard::boosterAmounts, so a change of order here must be made there too.
constexpr const char* kBoosterSuffixes[] = {"Magnets", "Undos", "Mixes", "Freezes"};

// A widget hung by the middle of its top edge, `y` below its parent's top.
RectTransform FromTopEdge(float x, float y, Vec2 size) {
  // Anchor and pivot are both the middle of the top edge, so x counts from the parent's centre
  // line and a taller widget grows downwards only. StackCards depends on this when it writes a
  // card's y.
  return RectTransform::At({0.5f, 0.0f}, {x, y}, size, {0.5f, 0.0f});
}

// The height given here ends up in the panel's sizeDelta, which is what StackCards reads to place
// the next card. A list that uses OfferCardHeight therefore agrees with it only while both take
// the same height constants.
std::shared_ptr<eng::Panel> Card(eng::Widget& parent, const std::string& name, float width,
                                 float height) {
  auto card = MakePanel(parent, name, FromTopEdge(0.0f, 0.0f, {width, height}), palette::kPanel,
                        kCardRadius, true);
  card->shadow.offset = {0.0f, 10.0f};
  card->shadow.blur = 24.0f;
  card->shadow.color = palette::kPanelShade;
  return card;
}

// The text box is 1.3 times the font size high, so a title of size 56 takes 72.8 units. The rows
// below are placed with fixed offsets that count on a single line, hence no wrapping.
std::shared_ptr<eng::Text> Title(eng::Widget& card, const std::string& name,
                                 const std::string& text, float y, float width, float size) {
  auto t = MakeText(card, name, FromTopEdge(0.0f, y, {width, size * 1.3f}), text, size,
                    palette::kTitle, true);
  t->wrap = false;
  return t;
}

// One chip of a row: a soft tile with a picture and a label under it.
struct Chip {
  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::Panel> tile;
  std::shared_ptr<eng::Text> label;
};

// The root is a plain holder, so switching it off hides tile and label together. It is 136 wide
// while the label is 180, which lets the label reach 22 units past the holder on either side. The
// label is left empty for the caller to set.
Chip MakeChip(eng::Widget& parent, const std::string& name, float x, float y) {
  Chip c;
  c.root = parent.Add<eng::Widget>();
  c.root->name = name + "Chip";
  c.root->rect = FromTopEdge(x, y, {kChip + 20.0f, kChip + kChipLabel});
  c.tile = MakePanel(*c.root, name + "Tile", FromTopEdge(0.0f, 0.0f, {kChip, kChip}),
                     palette::kCardInset, 30.0f, false);
  c.label = MakeText(*c.root, name, FromTopEdge(0.0f, kChip + 2.0f, {kChipLabelWidth, kChipLabel}),
                     "", 40.0f, palette::kTitle, true);
  c.label->wrap = false;
  return c;
}

// The row of what a bundle holds, centred at `y`: the four boosters, then its coins and its
// infinite lives. The amounts are the offer's to fill in.
void MakeContentsRow(eng::Widget& card, float width, PackCard& parts, const std::string& name,
                     int money, int minutesOfInfinite, float y) {
  // Only chips that will be seen are counted, or the row would stand off centre. With no coins and
  // 30 minutes of lives the count is 5.
  const int count = 4 + (money != 0 ? 1 : 0) + (minutesOfInfinite != 0 ? 1 : 0);
  // Closer together on a narrow card, so six chips fit the shop panel's list.
  const float step = std::min(kChip + kChipGap, (width - 40.0f) / static_cast<float>(count));
  // The first chip's centre, half the row's span to the left. On a card 900 wide with six chips
  // the step is min(138, 860 / 6 = 143.3) = 138, so the centres run from -345 to 345. At a width
  // of 800 the step drops to 760 / 6, about 126.7.
  float x = -0.5f * step * static_cast<float>(count - 1);
  for (std::size_t i = 0; i < 4; ++i) {
    Chip c = MakeChip(card, name + kBoosterSuffixes[i], x, y);
    MakeBoosterPicture(*c.tile, name + kBoosterSuffixes[i] + "Picture",
                       RectTransform::Stretch(12.0f), static_cast<int>(i));
    parts.boosterAmounts[i] = c.label;
    x += step;
  }
  // The coins' chip is built even without coins, so the offer's own check can hide it.
  Chip coins = MakeChip(card, name + "Coins", money != 0 ? x : 0.0f, y);
  MakeCoin(*coins.tile, name + "CoinsPicture",
           RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, Vec2{kChip - 30.0f}));
  parts.coinAmount = coins.label;
  // A hidden coin chip takes no place, so the lives chip then follows the fourth booster directly.
  if (money != 0) x += step;
  if (money == 0) coins.root->SetActive(false);
  // Unlike the coins' chip, this one is not built at all without minutes. Its label is not kept in
  // PackCard, so the text is written here once and stays as built.
  if (minutesOfInfinite != 0) {
    Chip lives = MakeChip(card, name + "Lives", x, y);
    auto heart = MakeHeartIcon(*lives.tile, name + "LivesHeart",
                               RectTransform::At({0.5f, 0.5f}, {0.0f, 4.0f}, Vec2{kChip - 40.0f}));
    auto infinity = MakeText(*heart, name + "LivesInfinity", RectTransform::Stretch(),
                             "\xE2\x88\x9E", 46.0f, palette::kButtonText, true);
    // Y grows downwards, so this lifts the sign by 8 units within the heart.
    infinity->rect.anchoredPosition.y = -8.0f;
    infinity->autoShrink = false;
    infinity->wrap = false;
    lives.label->SetText(Tr("pack.minutes", {std::to_string(minutesOfInfinite)}));
  }
}

// The price arrives as finished text and is shown as given. Its length is unknown here, so the
// label fills the button less a 12 unit rim and may shrink from size 58 to fit.
std::shared_ptr<eng::Button> PriceButton(eng::Widget& card, const std::string& name,
                                         const RectTransform& rect, const std::string& price,
                                         std::function<void()> onBuy) {
  auto b = MakeButton(card, name, rect, price, palette::kButtonGreen, std::move(onBuy));
  b->bevel = 10.0f;
  b->label()->fontSize = 58.0f;
  b->label()->autoShrink = true;
  b->label()->rect = RectTransform::Stretch(12.0f);
  return b;
}

// Leaves boosterAmounts, doneLook, badge and timerText null, so code that walks over all cards has
// to test them before use.
PackCard MakeCoinCard(eng::Widget& parent, const content::PackOffer& offer, float width,
                      const std::string& price, std::function<void()> onBuy) {
  PackCard p;
  const std::string name(offer.name);
  p.card = Card(parent, name, width, kCoinCardHeight);
  // The heap grows with the amount; the amount in large figures beside it, the name under it
  // (on two lines where it must), the price on the right.
  const int rows = offer.money >= 4000 ? 4 : offer.money >= 1500 ? 3 : 2;
  MakeCoinHeap(*p.card, name + "Heap",
               RectTransform::At({0.0f, 0.5f}, {30.0f, 6.0f}, {170.0f, 160.0f}, {0.0f, 0.5f}),
               rows);
  constexpr float kTextLeft = 220.0f;
  constexpr float kButtonWidth = 240.0f;
  // What is left between the heap and the button. On a card 900 wide it is 380, so the text ends
  // at 600 and the button, 240 wide and 30 from the right edge, starts at 630. Changing the
  // button's width or inset means changing this sum.
  const float textWidth = width - kTextLeft - kButtonWidth - 60.0f;
  CoinAmount amount = MakeCoinAmount(
      *p.card, name + "Coins",
      RectTransform::At({0.0f, 0.0f}, {kTextLeft, 30.0f}, {textWidth, 84.0f}, {0.0f, 0.0f}), "",
      72.0f, palette::kTitle);
  amount.text->hAlign = eng::HAlign::Left;
  // The amount stands at the left of its row, after its coin, whatever its width.
  amount.coin->rect.anchoredPosition.x = 0.0f;
  // The left inset is read from the coin's own size plus a gap of 18, so the figures keep clear of
  // the coin if its size changes.
  amount.text->rect.SetOffsets({amount.coin->rect.sizeDelta.x + 18.0f, 0.0f}, {0.0f, 0.0f});
  p.coinAmount = amount.text;
  auto title = MakeText(
      *p.card, name + "Title",
      RectTransform::At({0.0f, 0.0f}, {kTextLeft, 118.0f}, {textWidth, 96.0f}, {0.0f, 0.0f}),
      Tr(offer.title), 44.0f, palette::kText, true);
  title->hAlign = eng::HAlign::Left;
  title->vAlign = eng::VAlign::Top;
  title->lineSpacing = 0.95f;
  p.button = PriceButton(
      *p.card, name + "Buy",
      RectTransform::At({1.0f, 0.5f}, {-30.0f, 0.0f}, {kButtonWidth, 116.0f}, {1.0f, 0.5f}), price,
      std::move(onBuy));
  return p;
}

// A white tag reading "AD", crossed out.
void NoAdsPicture(eng::Widget& parent, const std::string& name, const RectTransform& rect) {
  auto holder = parent.Add<eng::Widget>();
  holder->name = name;
  holder->rect = rect;
  auto tag = MakePanel(*holder, name + "Tag", RectTransform::Stretch(18.0f), palette::kButtonPink,
                       26.0f, true);
  auto ad = MakeText(*tag, name + "TagText", RectTransform::Stretch(6.0f), Tr("menu.noads.badge"),
                     64.0f, palette::kButtonText, true);
  ad->wrap = false;
  // Added after the tag so that it lies over it. In the 190 by 170 holder the tag ends at (172,
  // 152), while the cross spans 114 to 186 across and 94 to 166 down, so it overhangs the tag's
  // lower right corner by 14 units.
  auto cross = MakePanel(*holder, name + "Cross",
                         RectTransform::At({1.0f, 1.0f}, {-4.0f, -4.0f}, Vec2{72.0f}, {1.0f, 1.0f}),
                         palette::kWarning, eng::ui_style::kPill, false);
  // A rim in the card's own colour sets the cross apart from the tag beneath it.
  cross->outline = {6.0f, palette::kPanel};
  auto x = MakeText(*cross, name + "CrossText", RectTransform::Stretch(), "\u00D7", 60.0f,
                    palette::kButtonText, true);
  x->autoShrink = false;
}

// Fills only card, button and doneLook of the PackCard; the amounts, badge and timer stay null.
// The finished state is built along with the rest but hidden, so that showing it later is a matter
// of activating doneLook.
PackCard MakeNoAdsCard(eng::Widget& parent, const content::PackOffer& offer, float width,
                       const std::string& price, std::function<void()> onBuy) {
  PackCard p;
  const std::string name(offer.name);
  p.card = Card(parent, name, width, kNoAdsCardHeight);
  NoAdsPicture(*p.card, name + "Picture",
               RectTransform::At({0.0f, 0.5f}, {36.0f, 0.0f}, {190.0f, 170.0f}, {0.0f, 0.5f}));
  // 250 is where the text starts and 330 covers the button, its inset and a gap. At a width of 900
  // the text is 320 wide and ends at 570, and the button starts at 604.
  const float textWidth = width - 250.0f - 330.0f;
  auto title =
      MakeText(*p.card, name + "Title",
               RectTransform::At({0.0f, 0.0f}, {250.0f, 36.0f}, {textWidth, 72.0f}, {0.0f, 0.0f}),
               Tr(offer.title), 58.0f, palette::kTitle, true);
  title->hAlign = eng::HAlign::Left;
  title->wrap = false;
  auto message =
      MakeText(*p.card, name + "Message",
               RectTransform::At({0.0f, 0.0f}, {250.0f, 104.0f}, {textWidth, 144.0f}, {0.0f, 0.0f}),
               Tr("pack.noads.message"), 40.0f, palette::kText, false);
  message->hAlign = eng::HAlign::Left;
  message->vAlign = eng::VAlign::Top;
  p.button =
      PriceButton(*p.card, name + "Buy",
                  RectTransform::At({1.0f, 0.5f}, {-36.0f, 0.0f}, {260.0f, 120.0f}, {1.0f, 0.5f}),
                  price, std::move(onBuy));
  // Done: a quiet veil over the whole card with a green tick, which also takes the taps the
  // button below would get.
  auto done = MakePanel(*p.card, name + "Done", RectTransform::Stretch(), palette::kPanel,
                        kCardRadius, false);
  done->SetAlpha(0.94f);
  done->blocksPointer = true;
  // It shares the button's right edge, middle and height but is 400 wide against 260, so it covers
  // the button completely.
  auto pill =
      MakePanel(*done, name + "DonePill",
                RectTransform::At({1.0f, 0.5f}, {-36.0f, 0.0f}, {400.0f, 120.0f}, {1.0f, 0.5f}),
                palette::kButtonGreen, eng::ui_style::kPill, false);
  auto tick = MakeText(*pill, name + "DoneText", RectTransform::Stretch(14.0f),
                       "\u2713 " + Tr("pack.noads.done"), 48.0f, palette::kButtonText, true);
  tick->wrap = false;
  done->SetActive(false);
  p.doneLook = done;
  return p;
}

// The ribbon on the top-left corner of a card.
std::shared_ptr<eng::Panel> Ribbon(eng::Widget& card, const std::string& name,
                                   const std::string& text, eng::Color colour, float width) {
  // The negative offsets hang it 14 units outside the card's left edge and 22 above its top. Being
  // 76 high, it reaches 54 units down into the card.
  auto ribbon = MakePanel(
      card, name, RectTransform::At({0.0f, 0.0f}, {-14.0f, -22.0f}, {width, 76.0f}, {0.0f, 0.0f}),
      colour, eng::ui_style::kPill, true);
  ribbon->bevel = 6.0f;
  ribbon->shadow.offset = {0.0f, 5.0f};
  ribbon->shadow.blur = 10.0f;
  auto t = MakeText(*ribbon, name + "Text", RectTransform::Stretch(10.0f), text, 40.0f,
                    palette::kButtonText, true);
  t->wrap = false;
  return ribbon;
}

// Builds both the plain bundle and the starter pack; the flag changes only sizes, offsets, colours
// and the ribbon. The badge stays null on a plain bundle.
PackCard MakeBundleCard(eng::Widget& parent, const content::PackOffer& offer, float width,
                        const std::string& price, std::function<void()> onBuy) {
  PackCard p;
  const std::string name(offer.name);
  const bool starter = offer.isSterterPack;
  const float height = starter ? kStarterCardHeight : kBundleCardHeight;
  p.card = Card(parent, name, width, height);
  if (starter) {
    p.card->outline = {8.0f, palette::kButtonPurple};
    p.badge =
        Ribbon(*p.card, name + "Ribbon", Tr("pack.starter.badge"), palette::kButtonPink, 440.0f);
  }
  // A starter's title begins at 56, just under the ribbon, which ends at 54.
  const float top = starter ? 56.0f : 30.0f;
  Title(*p.card, name + "Title", Tr(offer.title), top, width - 200.0f, starter ? 66.0f : 56.0f);
  // The row has to fit between title and button. On a starter it begins at 146 and its labels end
  // at 314, with the button's top at 460 - 20 - 116 = 324. On a plain bundle it runs from 116 to
  // 284, with the button's top at 296.
  MakeContentsRow(*p.card, width, p, name, offer.money, offer.minutesOfInfinite,
                  top + (starter ? 90.0f : 86.0f));
  const float buttonHeight = starter ? 116.0f : 100.0f;
  p.button = PriceButton(*p.card, name + "Buy",
                         RectTransform::At({0.5f, 1.0f}, {0.0f, starter ? -20.0f : -24.0f},
                                           {starter ? 460.0f : 380.0f, buttonHeight}, {0.5f, 1.0f}),
                         price, std::move(onBuy));
  if (starter) p.button->SetColor(palette::kButtonOrange);
  return p;
}

}  // namespace

// Tests the flags in the same order as MakeOfferCard, so an offer with both removeAds and
// onlyMoney counts as a no-ads card in both. Keep the two in step, or a list would reserve the
// wrong height.
float OfferCardHeight(const content::PackOffer& offer) {
  if (offer.removeAds) return kNoAdsCardHeight;
  if (offer.onlyMoney) return kCoinCardHeight;
  return offer.isSterterPack ? kStarterCardHeight : kBundleCardHeight;
}

// The callback is moved on, which is fine because exactly one of these returns runs.
PackCard MakeOfferCard(eng::Widget& parent, const content::PackOffer& offer, float width,
                       const std::string& price, std::function<void()> onBuy) {
  if (offer.removeAds) return MakeNoAdsCard(parent, offer, width, price, std::move(onBuy));
  if (offer.onlyMoney) return MakeCoinCard(parent, offer, width, price, std::move(onBuy));
  return MakeBundleCard(parent, offer, width, price, std::move(onBuy));
}

PackCard MakeTimedCard(eng::Widget& parent, const std::string& name, float width,
                       const std::string& title, int perBooster, int price,
                       std::function<void()> onPress) {
  PackCard p;
  p.card = Card(parent, name, width, kTimedCardHeight);
  // Only a negative price means free; a price of 0 still builds the button with a coin price.
  const bool free = price < 0;
  if (free)
    p.badge =
        Ribbon(*p.card, name + "Ribbon", Tr("pack.free.badge"), palette::kButtonGreen, 300.0f);
  Title(*p.card, name + "Title", title, 30.0f, width - 200.0f, 56.0f);
  const float step = kChip + kChipGap;
  for (std::size_t i = 0; i < 4; ++i) {
    // The four centres lie at -207, -69, 69 and 207. This row keeps the full step at any width,
    // unlike the one in MakeContentsRow, which closes up on a narrow card.
    Chip c = MakeChip(*p.card, name + kBoosterSuffixes[i], (static_cast<float>(i) - 1.5f) * step,
                      116.0f);
    MakeBoosterPicture(*c.tile, name + kBoosterSuffixes[i] + "Picture",
                       RectTransform::Stretch(12.0f), static_cast<int>(i));
    c.label->SetText("x" + std::to_string(perBooster));
    p.boosterAmounts[i] = c.label;
  }
  // At most 720 wide and at least 40 clear of the card on each side: a card 900 wide gives 720,
  // one 760 wide gives 680.
  const RectTransform at = RectTransform::At(
      {0.5f, 1.0f}, {0.0f, -24.0f}, {std::min(720.0f, width - 80.0f), 100.0f}, {0.5f, 1.0f});
  if (free) {
    p.button = MakeButton(*p.card, name + "Watch", at, Tr("pack.free.watch"), palette::kButtonBlue,
                          std::move(onPress));
    p.button->bevel = 10.0f;
    p.button->label()->autoShrink = true;
  } else {
    p.button = MakePriceButton(*p.card, name + "Buy", at, price, palette::kButtonOrange,
                               std::move(onPress));
    p.button->bevel = 10.0f;
  }
  // The countdown lies over the button while it runs, so the greyed button reads as the time
  // left (and the `ui` list shows it with the button).
  auto pill = MakePanel(*p.button, name + "TimerPill", RectTransform::Stretch(), palette::kTitle,
                        eng::ui_style::kPill, false);
  // Only the text is handed out. To show or hide the countdown, the caller switches the pill,
  // which is the text's parent.
  p.timerText = MakeText(*pill, name + "Timer", RectTransform::Stretch(16.0f), "", 42.0f,
                         palette::kButtonText, true);
  p.timerText->wrap = false;
  pill->SetActive(false);
  return p;
}

// Overwrites the widget pointers in both entries of `out`. The row is a single child with a fixed
// height, so StackCards treats the pair as one card.
std::shared_ptr<eng::Widget> MakeStarterItemsRow(eng::Widget& parent, float width,
                                                 std::array<StarterItemCard, 2>& out) {
  auto row = parent.Add<eng::Widget>();
  row->name = "StarterItems";
  row->rect = FromTopEdge(0.0f, 0.0f, {width, kStarterItemsHeight});
  const float half = (width - kCardSpacing) * 0.5f;
  const char* names[] = {"StarterCollector", "StarterTimer"};
  const char* titles[] = {"starter.collector", "starter.timer"};
  for (std::size_t i = 0; i < 2; ++i) {
    StarterItemCard& c = out[i];
    const std::string name = names[i];
    // Centres of the two halves. At a width of 900 each half is 435 wide and x is -232.5 or 232.5,
    // which leaves the 30 unit gap in the middle.
    const float x = (i == 0 ? -1.0f : 1.0f) * (half + kCardSpacing) * 0.5f;
    c.card = MakePanel(*row, name, FromTopEdge(x, 0.0f, {half, kStarterItemsHeight}),
                       palette::kPanel, kCardRadius, true);
    c.card->shadow.color = palette::kPanelShade;
    // The name across the top; the picture below it on the left, the lock or the count beside.
    c.mainImage =
        MakePanel(*c.card, name + "Picture",
                  RectTransform::At({0.0f, 0.0f}, {30.0f, 96.0f}, Vec2{128.0f}, {0.0f, 0.0f}),
                  palette::kButtonGrey, eng::ui_style::kPill, false);
    // Booster numbers in the order of kBoosterSuffixes: the first item shows number 0, the second
    // number 3.
    MakeBoosterPicture(*c.mainImage, name + "PictureShape", RectTransform::Stretch(26.0f),
                       i == 0 ? 0 : 3);
    auto title = MakeText(
        *c.card, name + "Title",
        RectTransform::At({0.0f, 0.0f}, {34.0f, 24.0f}, {half - 68.0f, 66.0f}, {0.0f, 0.0f}),
        Tr(titles[i]), 50.0f, palette::kTitle, true);
    title->hAlign = eng::HAlign::Left;
    title->wrap = false;
    // Locked: a padlock and the level it names; unlocked: the count.
    c.locked = c.card->Add<eng::Widget>();
    c.locked->name = name + "Locked";
    c.locked->rect =
        RectTransform::At({0.0f, 0.0f}, {176.0f, 116.0f}, {half - 196.0f, 90.0f}, {0.0f, 0.0f});
    auto shackle =
        MakePanel(*c.locked, name + "LockShackle",
                  RectTransform::At({0.0f, 0.5f}, {12.0f, -18.0f}, {44.0f, 50.0f}, {0.0f, 0.5f}),
                  palette::kButtonGrey, 22.0f, false);
    shackle->outline = {9.0f, palette::kButtonGrey};
    // Filled with the card's colour so that only the grey outline shows, as a ring. The body is
    // added afterwards and overlaps the lower 19 units, which leaves an arch.
    shackle->SetColor(palette::kPanel);
    MakePanel(*c.locked, name + "LockBody",
              RectTransform::At({0.0f, 0.5f}, {0.0f, 14.0f}, {68.0f, 52.0f}, {0.0f, 0.5f}),
              palette::kButtonGrey, 12.0f, false);
    c.openAtLevel = MakeText(*c.locked, name + "Level",
                             RectTransform::At({0.0f, 0.5f}, {84.0f, 0.0f},
                                               {half - 196.0f - 84.0f, 80.0f}, {0.0f, 0.5f}),
                             "", 46.0f, palette::kText, true);
    c.openAtLevel->hAlign = eng::HAlign::Left;
    c.openAtLevel->wrap = false;
    c.unlocked = c.card->Add<eng::Widget>();
    c.unlocked->name = name + "Unlocked";
    // Both states use the same place, so only one of them should be active at a time. The card
    // starts out locked, and the caller switches the pair.
    c.unlocked->rect = c.locked->rect;
    c.amount = MakeText(*c.unlocked, name + "Amount", RectTransform::Stretch(), "", 60.0f,
                        palette::kTitle, true);
    c.amount->hAlign = eng::HAlign::Left;
    c.unlocked->SetActive(false);
  }
  return row;
}

std::shared_ptr<eng::Text> MakeSectionHeader(eng::Widget& parent, const std::string& name,
                                             const std::string& text, float width) {
  auto t = MakeText(parent, name, FromTopEdge(0.0f, 0.0f, {width, kSectionHeaderHeight}), text,
                    66.0f, palette::kButtonText, true);
  t->wrap = false;
  t->shadow.enabled = true;
  t->shadow.offset = {0.0f, 4.0f};
  t->shadow.color = {0.1f, 0.0f, 0.3f, 0.35f};
  return t;
}

// Writes only y and takes each height from sizeDelta, so it suits children hung from the top edge
// with a fixed size. With top 0, spacing 30 and heights 230 and 420, the cards land at 0 and 260
// and the result is 710.
float StackCards(eng::Widget& content, float top, float spacing) {
  float y = top;
  for (const auto& child : content.children()) {
    // A hidden child takes no room and keeps its old y until a later call finds it active. With no
    // active child the result is `top` itself.
    if (!child->active) continue;
    child->rect.anchoredPosition.y = y;
    y += child->rect.sizeDelta.y + spacing;
  }
  return y;
}

}  // namespace tripile::ui
