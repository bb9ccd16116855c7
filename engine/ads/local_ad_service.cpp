/*
 * Simulates ads with timers and one card on the canvas. Each unit goes from Empty through Loading
 * to Ready, then to Showing when presented, and back to Empty when the card is closed, which
 * starts the next load at once. Update drives the load timers and the countdown, so without it no
 * load ends and no close button appears. Both units share the single card, and showing_ points at
 * the unit that holds it, or is null when the card is free. Closing the card is what runs the
 * reward and closed handlers.
 */
#include "engine/ads/local_ad_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {

constexpr Color kCardColor{0.004f, 0.005f, 0.012f, 0.97f};
constexpr Color kPictureColor{0.95f, 0.32f, 0.05f, 1.0f};
constexpr Color kCloseColor{0.12f, 0.12f, 0.14f, 1.0f};

// Changes ASCII letters only, so the result doesn't depend on the locale.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

AdFillParse ParseAdFill(std::string_view text) {
  const std::string word = Lower(text);
  if (word == "always") return {AdFill::Always(), {}};
  if (word == "never") return {AdFill::Never(), {}};
  float rate = 0.0f;
  const char* end = text.data() + text.size();
  // The number has to fill the whole text: "0.5" passes, "0.5x" stops before the end and is
  // refused. from_chars also accepts "nan" and "inf", which is why the finite check follows, and
  // it takes no leading plus sign.
  const auto [ptr, ec] = std::from_chars(text.data(), end, rate);
  if (!text.empty() && ec == std::errc() && ptr == end && std::isfinite(rate) && rate >= 0.0f &&
      rate <= 1.0f)
    return {AdFill::Rate(rate), {}};
  return {std::nullopt, "Cannot read \"" + std::string(text) +
                            "\" as an ad fill: give \"always\", \"never\" or a rate from 0 to 1 "
                            "such as 0.5"};
}

// What both units share: loading, the retry after an empty load, and the showing state.
class LocalAdService::Unit {
 public:
  enum class State { Empty, Loading, Ready, Showing };

  Unit(LocalAdService& service, AdUnit& api, RewardedAdUnit* rewarded, bool retryEmptyLoads)
      : service(service), api(api), rewarded(rewarded), retry_(retryEmptyLoads) {}

  // Does nothing unless the unit is Empty, so repeated calls can't restart a running load or drop
  // a ready ad. A load asked for during the retry wait replaces that wait.
  void StartLoad() {
    if (state != State::Empty) return;
    state = State::Loading;
    wait_ = service.settings_.loadSeconds;
    retryPending_ = false;
  }

  // wait_ serves both the load and the retry, which never run together. With a load of 1 s and a
  // retry of 30 s, an empty load ends after 1 s, the next begins at about 31 s and ends at about
  // 32 s. A tick makes at most one step, and time left over from it isn't carried into the next
  // wait.
  void Tick(float dt) {
    if (state == State::Loading) {
      wait_ -= dt;
      if (wait_ > 0.0f) return;
      if (service.DrawFill()) {
        state = State::Ready;
        return;
      }
      state = State::Empty;
      if (retry_) {
        retryPending_ = true;
        wait_ = service.settings_.retrySeconds;
      }
    } else if (state == State::Empty && retryPending_) {
      wait_ -= dt;
      if (wait_ <= 0.0f) StartLoad();
    }
  }

  LocalAdService& service;
  AdUnit& api;
  RewardedAdUnit* rewarded;  // null for the interstitial
  State state = State::Empty;

 private:
  bool retry_;
  bool retryPending_ = false;
  float wait_ = 0.0f;
};

class LocalAdService::InterstitialUnit final : public AdUnit {
 public:
  explicit InterstitialUnit(LocalAdService& s) : core(s, *this, nullptr, false) {}
  bool IsReady() const override { return core.state == Unit::State::Ready; }
  void Present() override {
    core.service.Show(core, core.service.settings_.interstitialSeconds,
                      core.service.texts_.interstitialMessage);
  }
  void Load() override { core.StartLoad(); }
  bool IsShowing() const override { return core.state == Unit::State::Showing; }
  Unit core;
};

class LocalAdService::RewardedUnit final : public RewardedAdUnit {
 public:
  // Passes itself twice: as the plain unit, for onClosed, and as the rewarded one, for onReward.
  // Only the addresses are stored while the object is still being built.
  explicit RewardedUnit(LocalAdService& s) : core(s, *this, this, true) {}
  bool IsReady() const override { return core.state == Unit::State::Ready; }
  void Present() override {
    core.service.Show(core, core.service.settings_.rewardedSeconds,
                      core.service.texts_.rewardedMessage);
  }
  void Load() override { core.StartLoad(); }
  bool IsShowing() const override { return core.state == Unit::State::Showing; }
  Unit core;
};

LocalAdService::LocalAdService(Canvas& canvas, Random& random, LocalAdSettings settings,
                               AdCardTexts texts)
    : canvas_(canvas),
      random_(random),
      settings_(settings),
      texts_(std::move(texts)),
      interstitial_(std::make_unique<InterstitialUnit>(*this)),
      rewarded_(std::make_unique<RewardedUnit>(*this)) {
  // The units read settings_ and the card reads texts_, so both members must be set before this
  // point.
  BuildCard();
  interstitial_->core.StartLoad();
  rewarded_->core.StartLoad();
}

LocalAdService::~LocalAdService() {
  // The canvas shares ownership of a card on screen, and its close button calls back into this
  // object, so the card has to leave with the service.
  if (card_ && card_->parent()) card_->parent()->RemoveChild(*card_);
}

AdUnit& LocalAdService::Interstitial() { return *interstitial_; }
RewardedAdUnit& LocalAdService::Rewarded() { return *rewarded_; }

std::shared_ptr<Widget> LocalAdService::Card() const { return showing_ ? card_ : nullptr; }
std::shared_ptr<Button> LocalAdService::CloseButton() const { return close_; }
float LocalAdService::CountdownLeft() const { return showing_ ? countdown_ : 0.0f; }

bool LocalAdService::DrawFill() {
  const AdFill& f = settings_.fill;
  switch (f.mode) {
    case AdFill::Mode::Always:
      return true;
    case AdFill::Mode::Never:
      return false;
    case AdFill::Mode::Rate:
      break;
  }
  // Rates at the ends are settled without a draw, so they leave the generator's sequence
  // untouched. The negated test also turns a NaN rate into "no ad".
  if (f.rate >= 1.0f) return true;
  if (!(f.rate > 0.0f)) return false;
  return random_.Range(0.0f, 1.0f) < f.rate;
}

void LocalAdService::Update(float dt) {
  interstitial_->core.Tick(dt);
  rewarded_->core.Tick(dt);
  if (showing_) UpdateCard(dt);
}

void LocalAdService::Show(Unit& unit, float seconds, const std::string& message) {
  if (showing_) {
    log::Warning("An ad is already on screen; the second one is not shown");
    return;
  }
  if (unit.state != Unit::State::Ready) {
    log::Warning("No ad is ready to show");
    return;
  }
  unit.state = Unit::State::Showing;
  // Must be set before UpdateCard below, which reads it when the countdown is already over.
  showing_ = &unit;
  countdownLength_ = std::max(seconds, 0.0f);
  countdown_ = countdownLength_;
  message_->SetText(message);
  countdownText_->SetActive(true);
  // The card is reused, so the close button may still be active from the last ad. Left so,
  // UpdateCard would take the countdown as finished and skip its closing step.
  close_->SetActive(false);
  progress_->SetFillAmount(0.0f);
  // Added last, so it lies over every screen.
  canvas_.root()->AddChild(card_);
  // A step of zero time fills in the first number at once, and for a length of 0 s brings up the
  // close button right away.
  UpdateCard(0.0f);
}

void LocalAdService::UpdateCard(float dt) {
  countdown_ = std::max(countdown_ - dt, 0.0f);
  // With 3 s in total and 2.5 s left the bar is one sixth full, and the text, rounded up, still
  // reads 3. A zero length counts as full, which avoids dividing by zero.
  progress_->SetFillAmount(countdownLength_ > 0.0f ? 1.0f - countdown_ / countdownLength_ : 1.0f);
  countdownText_->SetText(std::to_string(static_cast<int>(std::ceil(countdown_))));
  // The active close button marks that the switch below has been made, so it happens once per ad.
  if (countdown_ > 0.0f || close_->active) return;
  countdownText_->SetActive(false);
  close_->SetActive(true);
  if (showing_->rewarded) message_->SetText(texts_.rewardEarned);
}

void LocalAdService::CloseCard() {
  if (!showing_) return;
  Unit& unit = *showing_;
  const bool watched = countdown_ <= 0.0f;
  // The card is freed and the reload started before any handler runs, so a handler may present the
  // other unit straight away. This unit is already Loading by then.
  showing_ = nullptr;
  if (card_->parent()) card_->parent()->RemoveChild(*card_);
  unit.state = Unit::State::Empty;
  unit.StartLoad();
  // Copies: a handler may replace itself.
  if (unit.rewarded && watched) {
    if (auto reward = unit.rewarded->onReward) reward();
  }
  if (auto closed = unit.api.onClosed) closed();
}

// Builds the card once, without adding it to the canvas; Show and CloseCard attach and detach it.
// The message and countdown start without text because Show fills them in each time.
void LocalAdService::BuildCard() {
  auto card = std::make_shared<Panel>();
  card->name = "AdCard";
  card->rect = RectTransform::Stretch();
  card->SetColor(kCardColor);
  card->cornerRadius = 0.0f;
  card->shadow.enabled = false;
  card->blocksPointer = true;
  card_ = card;

  auto frame = card->Add<Panel>();
  frame->name = "AdFrame";
  frame->rect = RectTransform::At({0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 1320.0f});
  frame->cornerRadius = 48.0f;

  auto title = frame->Add<Text>(texts_.title);
  title->name = "AdTitle";
  title->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 90.0f}, {800.0f, 100.0f});
  title->fontSize = 60.0f;
  title->bold = true;
  title->SetColor(ui_style::kTextColor);

  auto picture = frame->Add<Panel>();
  picture->name = "AdPicture";
  picture->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 520.0f}, {780.0f, 620.0f});
  picture->SetColor(kPictureColor);
  picture->cornerRadius = 36.0f;
  picture->shadow.enabled = false;
  auto mark = picture->Add<Text>("AD");
  mark->name = "AdMark";
  mark->fontSize = 220.0f;
  mark->bold = true;
  mark->SetColor(Color{1.0f});

  message_ = frame->Add<Text>();
  message_->name = "AdMessage";
  message_->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 960.0f}, {800.0f, 170.0f});
  message_->fontSize = 46.0f;
  message_->SetColor(ui_style::kTextColor);

  progress_ = frame->Add<UiImage>();
  progress_->name = "AdProgress";
  progress_->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 1150.0f}, {780.0f, 24.0f});
  progress_->cornerRadius = 12.0f;
  progress_->fillMethod = FillMethod::Horizontal;
  progress_->SetColor(ui_style::kAccentColor);

  countdownText_ = card->Add<Text>();
  countdownText_->name = "AdCountdown";
  countdownText_->rect = RectTransform::At({1.0f, 0.0f}, {-120.0f, 110.0f}, {140.0f, 140.0f});
  countdownText_->fontSize = 72.0f;
  countdownText_->bold = true;
  countdownText_->SetColor(Color{1.0f});

  // Sits in the same corner as the countdown, so only one of the two is active at a time.
  close_ = card->Add<Button>(texts_.close);
  close_->name = "AdClose";
  close_->rect = RectTransform::At({1.0f, 0.0f}, {-150.0f, 110.0f}, {240.0f, 120.0f});
  close_->cornerRadius = ui_style::kPill;
  close_->SetColor(kCloseColor);
  if (close_->label()) close_->label()->SetColor(Color{1.0f});
  close_->onClick.push_back([this] { CloseCard(); });
  close_->SetActive(false);
}

}  // namespace eng
