/*
 * Builds the widgets the game's screens are put together from, with colours from the shared
 * palette. A builder adds its widget to the parent, sets name and rectangle, and hands back a
 * shared pointer, or a small struct of them, that the caller can go on adjusting. The larger
 * pieces call the smaller ones and then override what differs: a popup is panels and texts, a
 * price button is a button plus a coin. Children are added from back to front, so the order of
 * calls decides what covers what. Where fonts, insets or coins are scaled from `sizeDelta`, the
 * rectangle must have a fixed size. No state is kept between calls.
 */
#include "game/shell/ui_kit.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/style.h"
#include "game/scene/palette.h"

namespace tripile::ui {

eng::RectTransform FromTop(float x, float y, eng::Vec2 size) {
  return eng::RectTransform::At({0.5f, 0.0f}, {x, y}, size);
}

std::shared_ptr<eng::Panel> MakePanel(eng::Widget& parent, const std::string& name,
                                      const eng::RectTransform& rect, eng::Color color,
                                      float radius, bool shadow) {
  auto p = parent.Add<eng::Panel>();
  p->name = name;
  p->rect = rect;
  p->SetColor(color);
  p->cornerRadius = radius;
  p->shadow.enabled = shadow;
  return p;
}

std::shared_ptr<eng::Text> MakeText(eng::Widget& parent, const std::string& name,
                                    const eng::RectTransform& rect, const std::string& text,
                                    float size, eng::Color color, bool bold) {
  auto t = parent.Add<eng::Text>(text);
  t->name = name;
  t->rect = rect;
  t->fontSize = size;
  t->bold = bold;
  t->SetColor(color);
  // On by default here; builders that use a glyph as a picture switch it off again to keep the
  // exact size they compute.
  t->autoShrink = true;
  return t;
}

std::shared_ptr<eng::Button> MakeButton(eng::Widget& parent, const std::string& name,
                                        const eng::RectTransform& rect, const std::string& label,
                                        eng::Color color, std::function<void()> onClick) {
  auto b = parent.Add<eng::Button>(label);
  b->name = name;
  b->rect = rect;
  b->SetColor(color);
  b->cornerRadius = eng::ui_style::kPill;
  b->shadow.enabled = true;
  // The rest of the button is set up even when it has no label, so code that touches the label
  // afterwards checks it too.
  if (b->label()) {
    b->label()->SetColor(palette::kButtonText);
    b->label()->bold = true;
    b->label()->fontSize = 58.0f;
    b->label()->shadow.enabled = true;
    b->label()->shadow.offset = {0.0f, 3.0f};
    b->label()->shadow.color = {0.0f, 0.0f, 0.0f, 0.22f};
  }
  // An empty function is left out of the list: calling an empty std::function throws, so a button
  // without an action must have no entry.
  if (onClick) b->onClick.push_back(std::move(onClick));
  return b;
}

std::shared_ptr<eng::InputField> MakeInputField(eng::Widget& parent, const std::string& name,
                                                const eng::RectTransform& rect,
                                                const std::string& placeholder, float size) {
  auto f = parent.Add<eng::InputField>(placeholder);
  f->name = name;
  f->rect = rect;
  f->SetColor(palette::kCardInset);
  f->cornerRadius = 28.0f;
  f->outline = {4.0f, palette::kProgressTrack};
  f->focusColor = palette::kTitle;
  // Typed text and placeholder get the same size and weight, so the line does not jump when the
  // first letter replaces the placeholder; only their colours differ.
  for (const auto& t : {f->textComponent(), f->placeholder()}) {
    t->fontSize = size;
    t->bold = true;
  }
  f->textComponent()->SetColor(palette::kTitle);
  f->placeholder()->SetColor(palette::kButtonGrey);
  return f;
}

// The card is a child of the dimmer and the texts are children of the card, so switching `root` on
// or off shows or hides the whole popup.
Popup MakePopup(eng::Widget& parent, const std::string& name, eng::Vec2 cardSize,
                const std::string& title, const std::string& message) {
  Popup p;
  p.root = MakePanel(parent, name, eng::RectTransform::Stretch(), palette::kDim, 0.0f, false);
  p.root->blocksPointer = true;
  p.root->coversScreen = true;  // the dimmer leaves no band bright on tall phones and tablets
  p.card = MakePanel(*p.root, name + "Card",
                     eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, cardSize), palette::kPanel,
                     56.0f, true);
  // Both texts are placed by their centres from the card's top: the title spans 50 to 170 and the
  // message 180 to 320. Contents added below them should start under 320.
  p.title =
      MakeText(*p.card, name + "Title",
               eng::RectTransform::At({0.5f, 0.0f}, {0.0f, 110.0f}, {cardSize.x - 80.0f, 120.0f}),
               title, 92.0f, palette::kTitle, true);
  p.message =
      MakeText(*p.card, name + "Message",
               eng::RectTransform::At({0.5f, 0.0f}, {0.0f, 250.0f}, {cardSize.x - 120.0f, 140.0f}),
               message, 50.0f, palette::kText, false);
  // A new popup starts hidden; otherwise its dimmer would take taps as soon as the screen is
  // built.
  p.root->SetActive(false);
  return p;
}

void PopIn(eng::TweenManager& tweens, const std::shared_ptr<eng::Widget>& card) {
  if (!card) return;
  // The small scale is set before the tween is made, so the card is not seen at full size first
  // and the tween has 0.6 to start from.
  card->SetScale(0.6f);
  // The lambdas hold a plain pointer, which is valid only while the card lives; the weak pointer
  // lets the tween notice its end. Capturing the shared pointer instead would keep a removed card
  // alive.
  std::weak_ptr<eng::Widget> life = card;
  eng::Widget* c = card.get();
  tweens
      .Float(
          life, [c] { return c->scale().x; }, [c](float s) { c->SetScale(s); }, 1.0f, 0.3f)
      .SetEase(eng::Ease::OutBack);
}

std::shared_ptr<eng::Widget> MakeScreenLayer(eng::Widget& parent, const std::string& name) {
  auto layer = parent.Add<eng::Widget>();
  layer->name = name;
  layer->rect = eng::RectTransform::Stretch();
  layer->blocksPointer = true;
  layer->coversScreen = true;
  return layer;
}

// Only a frame for layout: it sets neither `blocksPointer` nor `coversScreen`, so guarding the
// screen is left to the layer around it.
std::shared_ptr<eng::Widget> MakeCanvasArea(eng::Widget& parent, const std::string& name) {
  auto area = parent.Add<eng::Widget>();
  area->name = name;
  area->rect = eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, eng::Canvas::kReferenceSize);
  return area;
}

std::shared_ptr<eng::Panel> MakeBackdrop(eng::Widget& parent, const std::string& name) {
  auto sky = MakePanel(parent, name, eng::RectTransform::Stretch(), palette::kSkyTop, 0.0f, false);
  sky->coversScreen = true;
  sky->blocksPointer = true;
  // The lower colour's top edge fades over a whole reference screen's height, centred on the
  // middle of the screen; reaching far past the sides keeps the side edges' fade out of sight.
  constexpr float kReach = 4000.0f;
  auto lower = sky->Add<eng::UiImage>();
  lower->name = name + "Gradient";
  // Anchored to the lower half, with a top offset of 0, so the fading edge stays on the middle at
  // any screen height. The fade spreads about 960 to each side of an edge, so the reach of 4000
  // below the screen hides the bottom edge's fade as well.
  lower->rect.anchorMin = {0.0f, 0.5f};
  lower->rect.anchorMax = {1.0f, 1.0f};
  lower->rect.SetOffsets({-kReach, 0.0f}, {kReach, kReach});
  lower->SetColor(palette::kSkyBottom);
  lower->softness = 1920.0f;
  return sky;
}

std::shared_ptr<eng::Button> MakeIconButton(eng::Widget& parent, const std::string& name,
                                            const eng::RectTransform& rect,
                                            const std::string& symbol, eng::Color color,
                                            std::function<void()> onClick) {
  auto b = MakeButton(parent, name, rect, symbol, color, std::move(onClick));
  b->bevel = 8.0f;
  if (b->label()) {
    b->label()->rect = eng::RectTransform::Stretch(4.0f);
    // The symbol follows the button's height instead of the fixed 58 of a text button: a height of
    // 100 gives a font size of 62.
    b->label()->fontSize = rect.sizeDelta.y * 0.62f;
  }
  return b;
}

std::shared_ptr<eng::UiImage> MakeCoinIcon(eng::Widget& parent, const std::string& name,
                                           const eng::RectTransform& rect) {
  auto rim = parent.Add<eng::UiImage>();
  rim->name = name;
  rim->rect = rect;
  rim->SetColor(palette::kCoinEdge);
  rim->cornerRadius = eng::ui_style::kPill;
  rim->shadow.enabled = true;
  rim->shadow.offset = {0.0f, 5.0f};
  rim->shadow.blur = 10.0f;
  // The parts scale with the shorter side. For 100 the face is inset by 10, its outline is 5 wide
  // and the star's font size is 58.
  const float d = glm::min(rect.sizeDelta.x, rect.sizeDelta.y);
  auto face = rim->Add<eng::UiImage>();
  face->name = name + "Face";
  face->rect = eng::RectTransform::Stretch(d * 0.1f);
  face->SetColor(palette::kCoin);
  face->cornerRadius = eng::ui_style::kPill;
  face->outline = {d * 0.05f, palette::kCoinShine};
  auto star = MakeText(*face, name + "Star", eng::RectTransform::Stretch(), "★", d * 0.58f,
                       palette::kCoinEdge, true);
  star->autoShrink = false;
  star->wrap = false;
  return rim;
}

std::shared_ptr<eng::Text> MakeHeartIcon(eng::Widget& parent, const std::string& name,
                                         const eng::RectTransform& rect) {
  // The font is a quarter larger than the rectangle is high, so that the glyph itself fills it.
  // Shrinking and wrapping are therefore turned off below, as fitting the text to the box would
  // undo this.
  auto heart = MakeText(parent, name, rect, "♥", rect.sizeDelta.y * 1.25f, palette::kHeart, true);
  heart->autoShrink = false;
  heart->wrap = false;
  heart->shadow.enabled = true;
  heart->shadow.offset = {0.0f, 5.0f};
  heart->shadow.color = {0.3f, 0.0f, 0.05f, 0.3f};
  return heart;
}

std::shared_ptr<eng::Toggle> MakeToggle(eng::Widget& parent, const std::string& name,
                                        const eng::RectTransform& rect,
                                        std::function<void(bool)> onChanged) {
  auto t = parent.Add<eng::Toggle>();
  t->name = name;
  t->rect = rect;
  t->onColor = palette::kButtonGreen;
  t->offColor = palette::kToggleOff;
  t->shadow.enabled = true;
  t->shadow.offset = {0.0f, 6.0f};
  t->shadow.blur = 14.0f;
  if (onChanged) t->onValueChanged.push_back(std::move(onChanged));
  return t;
}

// Returns the inner slider, not the rim. To hide or move the whole bar, act on the slider's
// parent, which carries `rect` and the name with "Frame" added.
std::shared_ptr<eng::Slider> MakeProgressBar(eng::Widget& parent, const std::string& name,
                                             const eng::RectTransform& rect) {
  // A white rim around the track, so the bar reads on any background.
  auto frame = MakePanel(parent, name + "Frame", rect, palette::kPanel, eng::ui_style::kPill);
  auto bar = frame->Add<eng::Slider>();
  bar->name = name;
  bar->rect = eng::RectTransform::Stretch(8.0f);
  bar->interactable = false;
  bar->SetColor(palette::kProgressTrack);
  bar->fill()->SetColor(palette::kProgressFill);
  bar->fill()->bevel = 0.0f;
  bar->handle()->SetActive(false);
  return bar;
}

std::shared_ptr<eng::Button> MakeCloseButton(Popup& popup, const std::string& name,
                                             std::function<void()> onClick) {
  const float width = popup.card->rect.sizeDelta.x;
  // The button hangs 24 past the card's corner and reaches down to 94, level with the title, so
  // the title must end before it. On a card 900 wide the title shrinks from 820 to 660 and ends at
  // 780, while the button starts at 806. A title that is already narrower keeps its width.
  popup.title->rect.sizeDelta.x = std::min(popup.title->rect.sizeDelta.x, width - 240.0f);
  auto b = MakeButton(
      *popup.card, name,
      eng::RectTransform::At({1.0f, 0.0f}, {24.0f, -24.0f}, {118.0f, 118.0f}, {1.0f, 0.0f}),
      "\u00D7", palette::kWarning, std::move(onClick));
  b->outline.width = 8.0f;
  b->outline.color = palette::kPanel;
  if (b->label()) b->label()->fontSize = 84.0f;
  return b;
}

std::shared_ptr<eng::UiImage> MakeCoin(eng::Widget& parent, const std::string& name,
                                       const eng::RectTransform& rect) {
  // The coin's details scale with the shorter side. For 100 the rim's bevel is 6, the face is 82
  // across and the ring inside it 54.
  const float d = std::min(rect.sizeDelta.x, rect.sizeDelta.y);
  auto rim = parent.Add<eng::UiImage>();
  rim->name = name;
  rim->rect = rect;
  rim->cornerRadius = eng::ui_style::kPill;
  rim->SetColor(palette::kGoldDark);
  rim->bevel = d * 0.06f;
  rim->bevelShade = 0.8f;
  auto face = rim->Add<eng::UiImage>();
  face->rect = eng::RectTransform::Stretch(d * 0.09f);
  face->cornerRadius = eng::ui_style::kPill;
  face->SetColor(palette::kGold);
  auto ring = face->Add<eng::UiImage>();
  ring->rect = eng::RectTransform::Stretch(d * 0.14f);
  ring->cornerRadius = eng::ui_style::kPill;
  // The floor of 1.5 takes over for coins smaller than about 33, where the scaled line would get
  // too thin to read.
  ring->outline.width = std::max(d * 0.045f, 1.5f);
  ring->outline.color = palette::kGoldDark;
  // Filled in the face's own gold, so that only the ring's darker outline stands out.
  ring->SetColor(palette::kGold);
  auto shine = face->Add<eng::UiImage>();
  shine->rect = eng::RectTransform::At({0.3f, 0.28f}, {0.0f, 0.0f}, {d * 0.2f, d * 0.13f});
  shine->cornerRadius = eng::ui_style::kPill;
  shine->SetColor({1.0f, 1.0f, 1.0f, 0.7f});
  return rim;
}

std::shared_ptr<eng::Widget> MakeCoinHeap(eng::Widget& parent, const std::string& name,
                                          const eng::RectTransform& rect, int rows) {
  auto heap = parent.Add<eng::Widget>();
  heap->name = name;
  heap->rect = rect;
  // At least one row, so the divisors below stay positive and a count of zero or less still shows
  // a single coin.
  rows = std::max(rows, 1);
  // Neighbours overlap by a fifth; each row sits on the one below, half a coin higher.
  const float r = static_cast<float>(rows);
  // The bottom row is one coin plus `rows` - 1 steps of 0.8 wide, the heap one coin plus `rows` -
  // 1 steps of 0.55 high; the tighter side decides. Three rows in 260 by 420 allow 260 / 2.6 = 100
  // by width and 420 / 2.1 = 200 by height, so the coins are 100 across.
  const float d = std::min(rect.sizeDelta.x / (0.8f * r + 0.2f),
                           rect.sizeDelta.y / (1.0f + 0.55f * (r - 1.0f)));
  for (int row = 0; row < rows; ++row) {
    const int count = rows - row;
    const float y = -static_cast<float>(row) * d * 0.55f;
    for (int i = 0; i < count; ++i) {
      // Centres the row about the heap's middle. With coins of 100, three stand at -80, 0 and 80
      // and the two above at -40 and 40, each over the gap between its lower neighbours.
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * d * 0.8f;
      MakeCoin(*heap, "", eng::RectTransform::At({0.5f, 1.0f}, {x, y}, {d, d}, {0.5f, 1.0f}));
    }
  }
  return heap;
}

// Measures the new amount and moves both coin and text. Setting the text widget directly would
// leave the pair where the old width put it. The row needs a fixed width, since `sizeDelta.x` is
// taken as its full width.
void CoinAmount::SetText(const std::string& amount) {
  text->SetText(amount);
  const float size = text->fontSize;
  const float coinSize = coin->rect.sizeDelta.x;
  const float gap = size * 0.25f;
  // Measured in a box far wider than the row, so the result is the amount's natural width on one
  // line.
  const float width = text->Layout({1.0e5f, size * 2.0f}).size.x;
  // Half of the space left over goes before the coin. In a row of 400 with a coin of 42, a gap of
  // 10 and a text 148 wide, the coin starts at 100 and the text at 152. An amount too long for the
  // row starts at 0 instead of running out on the left.
  const float left = std::max((row->rect.sizeDelta.x - coinSize - gap - width) * 0.5f, 0.0f);
  coin->rect.anchoredPosition.x = left;
  text->rect.SetOffsets({left + coinSize + gap, 0.0f}, {0.0f, 0.0f});
}

CoinAmount MakeCoinAmount(eng::Widget& parent, const std::string& name,
                          const eng::RectTransform& rect, const std::string& text, float size,
                          eng::Color color) {
  CoinAmount c;
  c.row = parent.Add<eng::Widget>();
  c.row->name = name + "Row";
  c.row->rect = rect;
  const float coin = size * 1.05f;
  // Anchor and pivot are both at the left middle, so the x that `SetText` writes is the coin's
  // left edge.
  c.coin = MakeCoin(*c.row, name + "Coin",
                    eng::RectTransform::At({0.0f, 0.5f}, {0.0f, 0.0f}, {coin, coin}, {0.0f, 0.5f}));
  c.text = MakeText(*c.row, name, eng::RectTransform::Stretch(), "", size, color, true);
  c.text->hAlign = eng::HAlign::Left;
  c.text->wrap = false;
  // Comes last, because it needs the coin, the font size and the text's alignment in place; the
  // text was created empty for this reason.
  c.SetText(text);
  return c;
}

std::shared_ptr<eng::Button> MakePriceButton(eng::Widget& parent, const std::string& name,
                                             const eng::RectTransform& rect, int price,
                                             eng::Color color, std::function<void()> onClick) {
  auto b = MakeButton(parent, name, rect, std::to_string(price), color, std::move(onClick));
  // Borrows the pair's layout for the button: the button acts as the row and its own label as the
  // amount. The struct is dropped on return, so a label changed later is not centred again with
  // its coin.
  CoinAmount pair;
  pair.row = b;
  pair.text = b->label();
  pair.text->hAlign = eng::HAlign::Left;
  pair.text->wrap = false;
  const float coin = pair.text->fontSize * 1.05f;
  pair.coin =
      MakeCoin(*b, name + "Coin",
               eng::RectTransform::At({0.0f, 0.5f}, {0.0f, 0.0f}, {coin, coin}, {0.0f, 0.5f}));
  // Sets the same text once more, just to run the centring now that the coin exists.
  pair.SetText(pair.text->text());
  return b;
}

Icon MakeIcon(eng::Renderer& renderer, eng::Widget& parent, const std::string& name,
              const eng::RectTransform& rect, IconShape shape, eng::Color color, float depth) {
  const IconMask& mask = IconCoverage(shape);
  // The mask is shared by all icons of a shape, while the upload is made for each call; the face
  // and its darker copy use the same texture and differ only in tint.
  const int texture = renderer.UploadTexture(mask.size, mask.size, mask.pixels.data(), true);
  auto image = [&](eng::Widget& under, eng::Color c) {
    auto i = under.Add<eng::UiImage>();
    i->rect = eng::RectTransform::Stretch();
    i->texture = texture;
    i->alphaTexture = true;
    i->SetColor(c);
    return i;
  };
  Icon icon;
  icon.root = parent.Add<eng::Widget>();
  icon.root->name = name;
  icon.root->rect = rect;
  // The darker copy is added first so that the face covers it, leaving only its lower edge in
  // view. It is not part of the returned struct, so recolouring `face` later leaves it in the old
  // shade. A depth of zero or less adds none.
  if (depth > 0.0f) {
    auto shade = image(*icon.root, {color.r * 0.62f, color.g * 0.62f, color.b * 0.62f, color.a});
    shade->rect.anchoredPosition.y = depth;
  }
  icon.face = image(*icon.root, color);
  icon.face->name = name + "Face";
  return icon;
}

}  // namespace tripile::ui
