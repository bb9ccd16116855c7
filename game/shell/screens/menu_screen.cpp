/*
 * Builds the main menu's widgets once and then keeps their texts, badge, ring and offers up to
 * date. Build must come first: it fills the public widget pointers, and the methods that change
 * the screen do nothing while theirs are null. After that, data is pulled: while the menu is
 * shown, Update calls Refresh, which asks the source functions for the current values. Clicks go
 * the other way, through Run to whatever handler is set at that moment. The level number, the ring
 * and the two offers are not polled; they change only when their own methods are called.
 */
#include "game/shell/screens/menu_screen.h"

#include "engine/app/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/data/store_keys.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/popups/settings_panel.h"
#include "game/shell/screens/logo.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile {
namespace {

using eng::RectTransform;
using eng::Vec2;

constexpr float kTopMargin = 56.0f;  // from the screen's top edge to the pills
// With the top margin of 56 this puts the middle of a pill at 112. The heart (156 high from 34)
// and the settings button (120 high from 52) are offset to share that middle, so a change here
// means moving them too.
constexpr float kPillHeight = 112.0f;
constexpr float kBottomMargin = 64.0f;
constexpr Vec2 kTile{300.0f, 250.0f};  // the bottom row's buttons
// Measured between the centres of neighbouring tiles: at 300 wide it leaves 60 between them, and
// the three tiles span 1020.
constexpr float kTileSpacing = 360.0f;
constexpr float kRingCentreY = 1040.0f;  // in the reference canvas
constexpr float kRing = 680.0f;          // outer diameter
// The white face covers the middle of the ring and leaves a band this wide: the face is 680 - 2 x
// 40 = 600 across, with the play button of 500 inside it.
constexpr float kRingWidth = 40.0f;
constexpr float kPlay = 500.0f;

// Refresh runs every frame, so a text that already shows the right string is left alone.
void SetIfChanged(eng::Text& t, const std::string& text) {
  if (t.text() != text) t.SetText(text);
}

// Adds a circle of diameter d, placed by its centre; `at` is counted from the parent's centre,
// with y growing downwards. It is a square image whose corners are rounded all the way, so it
// needs no picture of its own.
std::shared_ptr<eng::UiImage> Disc(eng::Widget& parent, const std::string& name, float d,
                                   eng::Color colour, Vec2 at = Vec2{0.0f}) {
  auto disc = parent.Add<eng::UiImage>();
  disc->name = name;
  disc->rect = RectTransform::At({0.5f, 0.5f}, at, Vec2{d});
  disc->SetColor(colour);
  disc->cornerRadius = eng::ui_style::kPill;
  return disc;
}

// Placed like Disc, from the parent's centre, but with its own width, height and corner radius.
// The icons below are put together from these two.
std::shared_ptr<eng::UiImage> Box(eng::Widget& parent, const std::string& name, Vec2 at, Vec2 size,
                                  eng::Color colour, float radius) {
  auto box = parent.Add<eng::UiImage>();
  box->name = name;
  box->rect = RectTransform::At({0.5f, 0.5f}, at, size);
  box->SetColor(colour);
  box->cornerRadius = radius;
  return box;
}

// A square-ish button of the bottom row: a picture in its upper part, the name below. The
// picture goes under the returned button's child named name + "Icon".
std::shared_ptr<eng::Button> MakeTileButton(eng::Widget& parent, const std::string& name, float x,
                                            const std::string& label, eng::Color colour,
                                            std::function<void()> onClick) {
  // Anchor and pivot are both at the bottom centre, so the tile stands 64 above the screen's lower
  // edge on a screen of any height, and x counts from the middle.
  auto b = ui::MakeButton(parent, name,
                          RectTransform::At({0.5f, 1.0f}, {x, -kBottomMargin}, kTile, {0.5f, 1.0f}),
                          label, colour, std::move(onClick));
  b->cornerRadius = 56.0f;
  b->bevel = 12.0f;
  b->label()->rect =
      RectTransform::At({0.5f, 1.0f}, {0.0f, -22.0f}, {kTile.x - 32.0f, 72.0f}, {0.5f, 1.0f});
  b->label()->fontSize = 48.0f;
  // An empty holder, centred near the tile's top. The caller finds it by name and draws the
  // picture into it.
  auto icon = b->Add<eng::Widget>();
  icon->name = name + "Icon";
  icon->rect =
      RectTransform::At({0.5f, 0.0f}, {0.0f, 24.0f}, {kTile.x - 40.0f, 140.0f}, {0.5f, 0.0f});
  return b;
}

// A white tag reading "AD" with a red cross on its corner.
void DrawNoAdsIcon(eng::Widget& icon) {
  auto tag = Box(icon, "MenuNoAdsTag", {-6.0f, 6.0f}, {156.0f, 104.0f}, palette::kPanel, 26.0f);
  tag->shadow.enabled = true;
  tag->shadow.offset = {0.0f, 5.0f};
  tag->shadow.blur = 10.0f;
  auto ad = ui::MakeText(*tag, "MenuNoAdsTagText", RectTransform::Stretch(8.0f),
                         Tr("menu.noads.badge"), 68.0f, palette::kButtonPink, true);
  ad->wrap = false;
  // The tag's centre is at (-6, 6) and its half size is 78 x 52, so its top right corner is at
  // (72, -46). The cross at (70, -40) therefore sits on that corner, and it is added after the tag
  // to be drawn over it.
  auto cross = Disc(icon, "MenuNoAdsCross", 70.0f, palette::kWarning, {70.0f, -40.0f});
  cross->outline = {6.0f, palette::kPanel};
  auto x = ui::MakeText(*cross, "MenuNoAdsCrossText", RectTransform::Stretch(), "\u00D7", 60.0f,
                        palette::kButtonText, true);
  x->autoShrink = false;
}

// A gift: a yellow box under its lid, a pink ribbon and a bow.
void DrawGiftIcon(eng::Widget& icon) {
  const eng::Color ribbon = palette::kButtonPink;
  // The order of the parts is their depth: the bow goes in first, so the lid covers its lower
  // part, and the ribbon goes in last, to run over both the body and the lid.
  Disc(icon, "MenuGiftBowLeft", 50.0f, ribbon, {-26.0f, -52.0f});
  Disc(icon, "MenuGiftBowRight", 50.0f, ribbon, {26.0f, -52.0f});
  auto body = Box(icon, "MenuGiftBody", {0.0f, 24.0f}, {132.0f, 92.0f}, palette::kCoin, 14.0f);
  body->shadow.enabled = true;
  body->shadow.offset = {0.0f, 5.0f};
  body->shadow.blur = 10.0f;
  Box(icon, "MenuGiftLid", {0.0f, -26.0f}, {156.0f, 40.0f}, palette::kCoinShine, 12.0f);
  Box(icon, "MenuGiftRibbon", {0.0f, 6.0f}, {30.0f, 132.0f}, ribbon, 6.0f);
}

}  // namespace

MenuScreen::MenuScreen(Services& services, SettingsPanel* settingsPanel)
    : services_(services), settingsPanel_(settingsPanel) {}

// The ring's tween is stopped before the widgets go, because it writes to one of them. The tree is
// then taken out of its parent, as its buttons' callbacks hold `this`. A screen that was never
// built, or whose root has no parent any more, skips that step.
MenuScreen::~MenuScreen() {
  ringTween_.Kill();
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

// Calling an empty std::function throws, so a button whose handler is not set does nothing
// instead.
void MenuScreen::Run(const std::function<void()>& handler) {
  if (handler) handler();
}

// Call it once, before the other methods. The handlers may be set later, since each button's
// callback reads its member at the click and not here.
void MenuScreen::Build(eng::Widget& parent) {
  // The backdrop covers the whole screen; the bars at the top and the bottom are pinned to the
  // screen's edges, and the logo and the ring keep their places in the reference canvas.
  auto screen = ui::MakeBackdrop(parent, "MenuScreen");
  root = screen;
  auto content = screen->Add<eng::Widget>();
  content->name = "MenuContent";
  // A box of the reference size in the middle of the screen. Positions inside it stay the same
  // relative to each other when the screen is taller or wider, while the bars, children of the
  // screen itself, follow its edges.
  content->rect = RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, eng::Canvas::kReferenceSize);
  ui::MakeLogo(*content, "MenuLogo", {0.5f, 0.0f}, {0.0f, 430.0f}, 124.0f);
  BuildRing(*content);
  BuildQuestsButton(*content);
  BuildTopBar(*screen);
  BuildBottomRow(*screen);
  // Hidden last, with the whole tree in place; Show turns it on again.
  root->SetActive(false);
}

// Positions here count from the screen's own corners. The heart is added after its pill so that it
// lies over the pill's left end.
void MenuScreen::BuildTopBar(eng::Widget& screen) {
  // Lives on the left: the heart with the count in it, the countdown in a pill beside it.
  auto livesPill = ui::MakePanel(
      screen, "MenuLivesPill",
      RectTransform::At({0.0f, 0.0f}, {110.0f, kTopMargin}, {310.0f, kPillHeight}, {0.0f, 0.0f}),
      palette::kHudPill, eng::ui_style::kPill);
  livesTimerText = ui::MakeText(*livesPill, "MenuLivesTimer", RectTransform::Stretch(), "", 52.0f,
                                palette::kTitle, true);
  // The heart reaches to x = 186 and the pill starts at 110, so 84 puts the start of the countdown
  // at 194, just clear of the heart.
  livesTimerText->rect.SetOffsets({84.0f, 10.0f}, {-24.0f, -10.0f});
  livesTimerText->wrap = false;
  auto heart = ui::MakeHeartIcon(
      screen, "MenuHeart",
      RectTransform::At({0.0f, 0.0f}, {30.0f, kTopMargin - 22.0f}, {156.0f, 156.0f}, {0.0f, 0.0f}));
  livesText = ui::MakeText(*heart, "MenuLives", RectTransform::Stretch(), "", 64.0f,
                           palette::kButtonText, true);
  livesText->rect.SetOffsets({26.0f, 30.0f}, {-26.0f, -38.0f});
  livesText->wrap = false;
  livesText->shadow.enabled = true;
  livesText->shadow.offset = {0.0f, 3.0f};
  livesText->shadow.color = {0.3f, 0.0f, 0.05f, 0.4f};

  // Settings in the top right corner, the coins just left of it.
  settingsButton = ui::MakeIconButton(
      screen, "MenuSettings",
      RectTransform::At({1.0f, 0.0f}, {-40.0f, kTopMargin - 4.0f}, {120.0f, 120.0f}, {1.0f, 0.0f}),
      "\u2699", palette::kButtonBlue, [this] {
        if (settingsPanel_) settingsPanel_->Show();
      });
  // The settings button takes up 40 to 160 from the right edge, so the pill's right end at 196
  // leaves 36 between them.
  auto coinsPill = ui::MakePanel(
      screen, "MenuCoinsPill",
      RectTransform::At({1.0f, 0.0f}, {-196.0f, kTopMargin}, {320.0f, kPillHeight}, {1.0f, 0.0f}),
      palette::kHudPill, eng::ui_style::kPill);
  ui::MakeCoinIcon(*coinsPill, "MenuCoinIcon",
                   RectTransform::At({0.0f, 0.5f}, {-36.0f, 0.0f}, {128.0f, 128.0f}, {0.0f, 0.5f}));
  moneyText = ui::MakeText(*coinsPill, "MenuCoins", RectTransform::Stretch(), "0", 60.0f,
                           palette::kTitle, true);
  // The coin hangs 36 out of the pill's left end and is 128 wide, so it ends at 92 inside the
  // pill; the number starts at 100.
  moneyText->rect.SetOffsets({100.0f, 10.0f}, {-24.0f, -10.0f});
  moneyText->wrap = false;
}

// The ring is three stacked discs: the track, the radial fill of the same size, and a smaller face
// that hides their middle. They must be added in this order, or the fill would cover the face or
// vanish under the track.
void MenuScreen::BuildRing(eng::Widget& content) {
  auto ring = content.Add<eng::Widget>();
  ring->name = "MenuRing";
  ring->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, kRingCentreY}, Vec2{kRing});
  auto track = Disc(*ring, "MenuRingTrack", kRing, palette::kRingTrack);
  track->shadow.enabled = true;
  track->shadow.offset = {0.0f, 10.0f};
  track->shadow.blur = 30.0f;
  track->shadow.color = palette::kPanelShade;
  filledCircle = Disc(*ring, "MenuProgressRing", kRing, palette::kRingFill);
  filledCircle->fillMethod = eng::FillMethod::Radial;
  // Empty until the first AnimateProgressRing, which then sweeps it up from zero.
  filledCircle->SetFillAmount(0.0f);
  auto face = Disc(*ring, "MenuRingFace", kRing - 2.0f * kRingWidth, palette::kPanel);
  face->shadow.enabled = true;
  face->shadow.offset = {0.0f, 6.0f};
  face->shadow.blur = 16.0f;

  // A star where the ring begins and ends: ten levels make one round.
  ui::MakeCoinIcon(*ring, "MenuRingStar",
                   RectTransform::At({0.5f, 0.0f}, {0.0f, kRingWidth * 0.5f}, Vec2{116.0f}));

  playButton = ui::MakeButton(*ring, "PlayButton",
                              RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, Vec2{kPlay}), "",
                              palette::kButtonGreen, [this] { Run(onPlay); });
  playButton->bevel = 16.0f;
  // The button's own label is not used: the caption, the number and the ribbon are separate
  // children, stacked at -150, -6 and 156 from the centre.
  playButton->label()->SetActive(false);
  auto caption = ui::MakeText(*playButton, "MenuLevelCaption",
                              RectTransform::At({0.5f, 0.5f}, {0.0f, -150.0f}, {340.0f, 80.0f}),
                              Tr("menu.level"), 62.0f, palette::kButtonText, true);
  caption->wrap = false;
  caption->SetColor(eng::Color{eng::Vec3{palette::kButtonText}, 0.9f});
  currentLevelText = ui::MakeText(*playButton, "MenuLevel",
                                  RectTransform::At({0.5f, 0.5f}, {0.0f, -6.0f}, {420.0f, 210.0f}),
                                  "1", 200.0f, palette::kButtonText, true);
  currentLevelText->wrap = false;
  currentLevelText->shadow.enabled = true;
  currentLevelText->shadow.offset = {0.0f, 8.0f};
  currentLevelText->shadow.color = {0.0f, 0.2f, 0.05f, 0.3f};
  auto ribbon = ui::MakePanel(*playButton, "MenuPlayRibbon",
                              RectTransform::At({0.5f, 0.5f}, {0.0f, 156.0f}, {300.0f, 104.0f}),
                              palette::kButtonOrange, eng::ui_style::kPill);
  ribbon->bevel = 8.0f;
  ribbon->outline = {6.0f, palette::kPanel};
  auto play = ui::MakeText(*ribbon, "MenuPlayText", RectTransform::Stretch(14.0f), Tr("menu.play"),
                           60.0f, palette::kButtonText, true);
  play->wrap = false;
  play->shadow.enabled = true;
  play->shadow.offset = {0.0f, 3.0f};
  play->shadow.color = {0.0f, 0.0f, 0.0f, 0.22f};
}

void MenuScreen::BuildBottomRow(eng::Widget& screen) {
  noAdsButton = MakeTileButton(screen, "MenuNoAds", -kTileSpacing, Tr("menu.noads"),
                               palette::kButtonPink, [this] { Run(onNoAds); });
  // The name looked up must be the tile's name followed by "Icon", as MakeTileButton builds it.
  // The result is used at once, so rename both together; the same holds for the other two tiles.
  DrawNoAdsIcon(*noAdsButton->FindByName("MenuNoAdsIcon"));
  shopButton = MakeTileButton(screen, "MenuShop", 0.0f, Tr("menu.shop"), palette::kButtonOrange,
                              [this] { Run(onShop); });
  auto shopIcon = shopButton->FindByName("MenuShopIcon");
  // Two overlapping coins: the smaller one is added first and so lies behind the larger.
  ui::MakeCoinIcon(*shopIcon, "MenuShopCoinBack",
                   RectTransform::At({0.5f, 0.5f}, {34.0f, -8.0f}, Vec2{100.0f}));
  ui::MakeCoinIcon(*shopIcon, "MenuShopCoin",
                   RectTransform::At({0.5f, 0.5f}, {-24.0f, 10.0f}, Vec2{120.0f}));
  starterPackButton = MakeTileButton(screen, "MenuStarterPack", kTileSpacing, Tr("menu.starter"),
                                     palette::kButtonPurple, [this] { Run(onStarterPack); });
  DrawGiftIcon(*starterPackButton->FindByName("MenuStarterPackIcon"));
}

void MenuScreen::BuildQuestsButton(eng::Widget& content) {
  // Low on the left of the ring, where the ring curves away: a round button with a scroll of
  // ticks, its name below, and a red dot while a quest waits to be claimed.
  questsButton = ui::MakeButton(content, "MenuQuests",
                                RectTransform::At({0.0f, 0.0f}, {150.0f, 1300.0f}, Vec2{190.0f}),
                                "", palette::kButtonPurple, [this] { Run(onQuests); });
  questsButton->bevel = 12.0f;
  questsButton->label()->SetActive(false);
  auto scroll = Box(*questsButton, "MenuQuestsScroll", {0.0f, -6.0f}, {96.0f, 112.0f},
                    palette::kPanel, 16.0f);
  for (int i = 0; i < 3; ++i) {
    // The three rows lie at -32, -2 and 28 from the scroll's centre, each a green dot with a grey
    // line to its right.
    const float y = -32.0f + 30.0f * static_cast<float>(i);
    Disc(*scroll, "", 18.0f, palette::kButtonGreen, {-24.0f, y});
    Box(*scroll, "", {12.0f, y}, {44.0f, 10.0f}, palette::kStarEmpty, 5.0f);
  }
  // The caption belongs to the content and not to the button. The button ends at 1300 + 95 = 1395
  // and the caption begins at 1430 - 32 = 1398, right below it.
  auto caption = ui::MakeText(content, "MenuQuestsText",
                              RectTransform::At({0.0f, 0.0f}, {150.0f, 1430.0f}, {260.0f, 64.0f}),
                              Tr("menu.quests"), 48.0f, palette::kButtonText, true);
  caption->wrap = false;
  caption->shadow.enabled = true;
  caption->shadow.offset = {0.0f, 3.0f};
  caption->shadow.color = {0.1f, 0.0f, 0.3f, 0.35f};
  // (66, -66) is about 93 from the centre and the button's radius is 95, so the badge sits on the
  // rim at the upper right.
  auto badge = Disc(*questsButton, "MenuQuestsBadge", 56.0f, palette::kWarning, {66.0f, -66.0f});
  badge->outline = {6.0f, palette::kPanel};
  auto mark = ui::MakeText(*badge, "MenuQuestsBadgeText", RectTransform::Stretch(), "!", 40.0f,
                           palette::kButtonText, true);
  mark->autoShrink = false;
  questsBadge = badge;
  questsBadge->SetActive(false);
}

// Refreshes at once instead of waiting for the next Update, so the menu does not appear with the
// values it had when it was last hidden.
void MenuScreen::Show() {
  if (!root) return;
  root->SetActive(true);
  Refresh();
}

void MenuScreen::Hide() {
  if (root) root->SetActive(false);
}

bool MenuScreen::IsShown() const { return root && root->active; }

void MenuScreen::Update(float /*dt*/) {
  if (IsShown()) Refresh();
}

// A missing source leaves its text alone, but a missing questsClaimable hides the badge, since the
// badge is set on every call.
void MenuScreen::Refresh() {
  if (coins && moneyText) SetIfChanged(*moneyText, std::to_string(coins()));
  if (livesCount && livesText) SetIfChanged(*livesText, livesCount());
  if (livesTimer && livesTimerText) SetIfChanged(*livesTimerText, livesTimer());
  if (questsBadge) questsBadge->SetActive(questsClaimable && questsClaimable());
}

void MenuScreen::SetLevelNumber(int n) {
  if (currentLevelText) currentLevelText->SetText(std::to_string(n));
}

// Level 27 gives 7 x 0.082 + 0.09 = 0.664. Level 9 gives 0.828 and level 10 falls back to 0.09, so
// a new round starts with a small piece already filled. The max comes before the remainder because
// % keeps the sign of a negative n.
float MenuScreen::ProgressRingTarget(int n) {
  return static_cast<float>(glm::max(n, 0) % 10) * 0.082f + 0.09f;
}

void MenuScreen::AnimateProgressRing(int n) {
  if (!filledCircle) return;
  // Ends the earlier tween first, so that two of them never write the same fill. The new one reads
  // its start from the ring, which is why a sweep cut short goes on without a jump.
  ringTween_.Kill();
  // The callbacks capture a plain pointer so that the tween does not keep the image alive; the
  // weak pointer handed over with them stands for its lifetime.
  eng::UiImage* ring = filledCircle.get();
  ringTween_ = services_.world.tweens.Float(
      std::weak_ptr<eng::UiImage>(filledCircle), [ring] { return ring->fillAmount(); },
      [ring](float f) { ring->SetFillAmount(f); }, ProgressRingTarget(n), kRingSeconds);
}

float MenuScreen::ProgressFill() const { return filledCircle ? filledCircle->fillAmount() : 0.0f; }

// Works one way: this class has no step that shows the button again. The other tiles have fixed
// places, so a hidden offer leaves a gap in the row.
void MenuScreen::RefreshNoAdsOffer() {
  if (noAdsButton && keys::Get(services_.store, keys::kNoAds) == 1) noAdsButton->SetActive(false);
}

void MenuScreen::RefreshStarterPackOffer() {
  if (starterPackButton && keys::Get(services_.store, keys::kStarterPack) == 1)
    starterPackButton->SetActive(false);
}

}  // namespace tripile
