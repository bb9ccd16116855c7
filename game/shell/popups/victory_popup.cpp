/*
 * Builds and runs the end-of-level card in one of two forms, fixed at construction. Build creates
 * the widgets once and Show resets and animates them, so Build has to come first. On a won level
 * Show calls Grade, which turns the time left into stars and coins, pays the wallet and picks the
 * buttons by the stored level. Timed routines then reveal the stars and the declining button,
 * while DoubleMoney changes the same buttons from outside; rewardDoubled keeps the two in step,
 * and FitCard sizes the card to the row that is left.
 */
#include "game/shell/popups/victory_popup.h"

#include <string>
#include <utility>

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/data/store_keys.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/texts.h"
#include "game/state/wallet.h"

namespace tripile {
namespace {

using eng::RectTransform;

constexpr float kCardWidth = 920.0f;
// The victory card with and without its lower row (menu, no thanks); the lose card.
constexpr float kVictoryHeight = 1290.0f;
constexpr float kVictoryCompactHeight = 1120.0f;
constexpr float kLoseHeight = 1140.0f;

// The handlers are public members that may be set after Build, so each button reads its member at
// the press. An unset one does nothing, where calling an empty std::function would throw.
void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

VictoryPopup::VictoryPopup(Services& services, std::function<WinTime()> winTime, bool isVictory)
    : PlainPopup(services), vicPop(isVictory), winTime_(std::move(winTime)) {}

void VictoryPopup::Build(eng::Widget& parent) {
  // Both builders place their widgets in popup_.card, so MakeCard comes first. The victory message
  // starts empty because Grade writes the level into it.
  if (vicPop) {
    MakeCard(parent, "VictoryPopup", {kCardWidth, kVictoryHeight}, Tr("win.title"), "");
    BuildVictory();
  } else {
    MakeCard(parent, "LostPopup", {kCardWidth, kLoseHeight}, Tr("lose.title"), Tr("lose.life"));
    BuildLose();
  }
}

void VictoryPopup::BuildVictory() {
  eng::Widget& c = *popup_.card;
  // The middle star stands higher and larger, so the three read as a crown.
  const std::array<eng::Vec2, 3> at{{{-275.0f, 520.0f}, {0.0f, 470.0f}, {275.0f, 520.0f}}};
  const std::array<float, 3> size{225.0f, 290.0f, 225.0f};
  for (std::size_t i = 0; i < stars.size(); ++i)
    stars[i].Build(services_.renderer, c, "VictoryStar" + std::to_string(i),
                   ui::FromTop(at[i].x, at[i].y, {size[i], size[i]}));

  // What the win brought: the time left and the coins.
  auto stats = ui::MakePanel(c, "VictoryStats", ui::FromTop(0.0f, 745.0f, {800.0f, 190.0f}),
                             palette::kCardInset, 44.0f, false);
  ui::MakeText(*stats, "VictoryTimeLabel",
               RectTransform::At({0.25f, 0.0f}, {0.0f, 52.0f}, {360.0f, 60.0f}), Tr("win.timeLeft"),
               42.0f, palette::kText, false);
  time = ui::MakeText(*stats, "VictoryTime",
                      RectTransform::At({0.25f, 0.0f}, {0.0f, 128.0f}, {360.0f, 80.0f}), "", 66.0f,
                      palette::kTitle, true);
  ui::MakeText(*stats, "VictoryRewardLabel",
               RectTransform::At({0.75f, 0.0f}, {0.0f, 52.0f}, {360.0f, 60.0f}), Tr("win.reward"),
               42.0f, palette::kText, false);
  coins_ = ui::MakeCoinAmount(*stats, "VictoryCoins",
                              RectTransform::At({0.75f, 0.0f}, {0.0f, 128.0f}, {360.0f, 80.0f}),
                              "0", 66.0f, palette::kTitle);
  // Shares the text widget inside coins_, so an update through coins_ shows here too.
  earnedMoneyText = coins_.text;
  ui::MakePanel(*stats, "VictoryStatsDivider",
                RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {6.0f, 120.0f}), palette::kStarEmpty,
                3.0f, false);

  // One place for the main button: the doubling offer, the next level or the continue button.
  const RectTransform main = ui::FromTop(0.0f, 955.0f, {680.0f, 160.0f});
  doubleReward = ui::MakeButton(c, "VictoryDouble", main, Tr("win.double"), palette::kButtonGreen,
                                [this] { Call(onDouble); });
  // The label stops 250 units short of the right edge to leave room for the chip, which is 226
  // wide and set 26 in.
  doubleReward->label()->rect.SetOffsets({40.0f, 0.0f}, {-250.0f, 0.0f});
  auto chip =
      ui::MakePanel(*doubleReward, "VictoryDoubleChip",
                    RectTransform::At({1.0f, 0.5f}, {-26.0f, 0.0f}, {226.0f, 112.0f}, {1.0f, 0.5f}),
                    palette::kPanel, eng::ui_style::kPill, false);
  doubleChip_ = ui::MakeCoinAmount(*chip, "VictoryDoubleAmount",
                                   RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {206.0f, 100.0f}),
                                   "+0", 56.0f, palette::kTitle);
  doubleAmount = doubleChip_.text;
  nextLevel = ui::MakeButton(c, "VictoryNext", main, Tr("win.next"), palette::kButtonGreen,
                             [this] { Call(onNext); });
  continueButton = ui::MakeButton(c, "VictoryContinue", main, Tr("win.continue"),
                                  palette::kButtonGreen, [this] { Call(onContinue); });

  toMenuButton = ui::MakeButton(c, "VictoryMenu", ui::FromTop(-190.0f, 1140.0f, {340.0f, 130.0f}),
                                Tr("popup.menu"), palette::kButtonBlue, [this] { Call(onMenu); });
  noThanks = ui::MakeButton(c, "VictoryNoThanks", ui::FromTop(190.0f, 1140.0f, {340.0f, 130.0f}),
                            Tr("win.noThanks"), palette::kButtonGrey, [this] { Call(onNoThanks); });
  // The main buttons lie on one rectangle, so all start hidden and Show and Grade choose which to
  // bring out.
  for (auto* b : {&doubleReward, &nextLevel, &continueButton, &toMenuButton, &noThanks})
    (*b)->SetActive(false);
}

void VictoryPopup::BuildLose() {
  eng::Widget& c = *popup_.card;
  ui::Icon heart =
      ui::MakeIcon(services_.renderer, c, "LoseHeart", ui::FromTop(0.0f, 525.0f, {330.0f, 330.0f}),
                   ui::IconShape::Heart, palette::kHeart, 14.0f);
  loseText = ui::MakeText(*heart.face, "LoseLifeText",
                          // Placed about the heart's upper middle, where its lobes are widest.
                          RectTransform::At({0.5f, 0.4f}, {-15.0f, 10.0f}, {300.0f, 190.0f}),
                          Tr("lose.minusOne"), 132.0f, palette::kButtonText, true);
  loseText->shadow.enabled = true;
  loseText->shadow.offset = {0.0f, 5.0f};
  loseText->shadow.color = {0.3f, 0.0f, 0.05f, 0.35f};
  loseMessage_ = popup_.message;
  retryButton = ui::MakeButton(c, "LoseRetry", ui::FromTop(0.0f, 815.0f, {600.0f, 150.0f}),
                               Tr("lose.retry"), palette::kButtonGreen, [this] { Call(onRetry); });
  homeButton = ui::MakeButton(c, "LoseHome", ui::FromTop(0.0f, 990.0f, {600.0f, 150.0f}),
                              Tr("popup.menu"), palette::kButtonBlue, [this] { Call(onHome); });
}

void VictoryPopup::Show() {
  if (!root) {
    eng::log::Warning("VictoryPopup: shown before it was built");
    return;
  }
  // Ends routines left from an earlier Show, which could otherwise reveal a star or the declining
  // button too soon.
  StopAllRoutines();
  rewardDoubled = false;
  root->SetActive(true);
  // The tween starts from the scale it reads off the card, so that is set to 0 first. The old
  // tween is killed so that two never drive the same scale.
  card->SetScale(0.0f);
  scaleIn_.Kill();
  eng::Widget* c = card.get();
  scaleIn_ = services_.world.tweens.Float(
      std::weak_ptr<eng::Widget>(card), [c] { return c->scale().x; },
      [c](float s) { c->SetScale(s); }, 1.0f, kScaleInSeconds);
  if (!vicPop) return;
  doubleReward->SetActive(true);
  nextLevel->SetActive(false);
  noThanks->SetActive(false);
  continueButton->SetActive(false);
  for (Star& s : stars) s.OnShown();
  // Without a time source, or when the level was not won, nothing is graded or paid.
  if (winTime_ && winTime_().won) Grade();
  // Comes after Grade, which decides whether the menu button is there to need the taller card.
  FitCard();
}

void VictoryPopup::Grade() {
  const WinTime won = winTime_ ? winTime_() : WinTime{};
  const int secondsLeft = won.secondsLeft;
  const int levelTime = won.levelTime;
  time->SetText(Tr("win.seconds", {std::to_string(secondsLeft)}));
  float ratio = 0.0f;
  // Guards the division: a level time of zero or less leaves the ratio at 0, which earns one star
  // and 5 coins.
  if (levelTime > 0) {
    ratio = static_cast<float>(secondsLeft) / static_cast<float>(levelTime);
  } else {
    eng::log::Warning("VictoryPopup: the level's time is {}; the win is graded as the lowest",
                      levelTime);
  }
  int coins = 5;
  int starCount = 1;
  // Both limits are exclusive. Of 180 seconds, 91 left give three stars and 15 coins, exactly 90
  // give two and 10, and exactly 45 give one and 5.
  if (ratio > 0.5f) {
    coins = 15;
    starCount = 3;
  } else if (ratio > 0.25f) {
    coins = 10;
    starCount = 2;
  }
  coins_.SetText(std::to_string(coins));
  // starCount stays within 1 to 3, so the index fits both arrays. Stars fill from the left: two
  // stars light the left one after 1 s and the middle one after 1.5 s.
  for (int i = 0; i < starCount; ++i)
    StartRoutine(StarRoutine(i, kStarDelays[static_cast<std::size_t>(i)]));

  earnedCoins = coins;
  // Paid here and not on a button press, so the coins are kept however the player leaves. Each
  // graded Show pays again, so show the popup once per win.
  services_.wallet.Credit(coins);

  // "CurrentLevel" has already moved past the level just won.
  const int current = keys::Get(services_.store, keys::kCurrentLevel);
  popup_.message->SetText(Tr("win.level", {std::to_string(current)}));
  // After the first two wins there is no doubling offer and no way to the menu, only one button
  // onward: next after the first, continue after the second.
  if (current == 1) {
    doubleReward->SetActive(false);
    nextLevel->SetActive(true);
    toMenuButton->SetActive(false);
  } else if (current == 2) {
    doubleReward->SetActive(false);
    continueButton->SetActive(true);
    toMenuButton->SetActive(false);
  } else {
    toMenuButton->SetActive(true);
    // The offer stands beside the menu button alone at first; the way to decline it appears after
    // kNoThanksDelay.
    StartRoutine(NoThanksRoutine());
  }
  // Kept apart from earnedCoins, which DoubleMoney changes, so that the second payment is still
  // the single reward.
  baseReward = coins;
  doubleChip_.SetText(Tr("win.plus", {std::to_string(coins)}));
  if (onGraded) onGraded(starCount);
}

void VictoryPopup::FitCard() {
  const bool lowerRow = toMenuButton->active || noThanks->active;
  card->SetSizeDelta({kCardWidth, lowerRow ? kVictoryHeight : kVictoryCompactHeight});
}

eng::Routine VictoryPopup::StarRoutine(int index, float delay) {
  co_await eng::Wait{delay};
  stars[static_cast<std::size_t>(index)].RevealStar(services_.world.tweens);
}

eng::Routine VictoryPopup::NoThanksRoutine() {
  co_await eng::Wait{kNoThanksDelay};
  // The offer may have been taken during the wait, and DoubleMoney has then already put this
  // button away.
  if (!rewardDoubled) noThanks->SetActive(true);
  FitCard();
}

void VictoryPopup::DoubleMoney() {
  if (!vicPop) {
    eng::log::Warning("VictoryPopup: doubling asked of the lose popup; ignored");
    return;
  }
  // The shown total doubles but only the base is credited, since Grade has paid it once. For 15
  // coins the card shows 30 and the wallet has received 15 + 15.
  earnedCoins *= 2;
  coins_.SetText(std::to_string(earnedCoins));
  rewardDoubled = true;
  services_.wallet.Credit(baseReward);
  doubleReward->SetActive(false);
  noThanks->SetActive(false);
  nextLevel->SetActive(true);
  FitCard();
}

void VictoryPopup::SetLoseText(bool infinite) {
  // loseText exists only once BuildLose has run, which also sets loseMessage_, so this one check
  // covers both.
  if (!loseText) return;
  // "-1" sits 15 units left of the anchor, as in BuildLose, while the infinity sign is centred;
  // keep the two places in step.
  loseText->SetAnchoredPosition(infinite ? eng::Vec2{0.0f, 10.0f} : eng::Vec2{-15.0f, 10.0f});
  loseText->SetText(infinite ? Tr("lose.infinity") : Tr("lose.minusOne"));
  loseMessage_->SetText(infinite ? Tr("lose.unlimited") : Tr("lose.life"));
}

void VictoryPopup::Hide() {
  // Stopped before the base class hides the popup, so no pending reveal or scaling touches the
  // card afterwards.
  StopAllRoutines();
  scaleIn_.Kill();
  PopupBase::Hide();
}

}  // namespace tripile
