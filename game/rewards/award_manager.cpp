/*
 * Runs the award popup from opening to the continue press. Build fills the widget fields and must
 * come first, since ShowAwardPopup only logs a warning without a root. One sequence fades the
 * backdrop, calls ShowAwards and later reveals the button; a pair gets a second sequence of its
 * own, started from inside the first, so code that stops the popup kills both. Continue then hides
 * everything and runs the waiting callbacks.
 */
#include "game/rewards/award_manager.h"

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/scene/services.h"
#include "game/shell/award_pictures.h"
#include "game/shell/popups/award_popup.h"

namespace tripile {

AwardManager::AwardManager(Services& services) : services_(services) {
  // Each drawer captures its own i by value, because it is called after the loop has ended.
  for (int i = 0; i < ui::kAwardPictureCount; ++i)
    awardSprites[static_cast<std::size_t>(i)] = [i](eng::Widget& parent, const std::string& name,
                                                    const eng::RectTransform& rect) {
      return ui::MakeAwardPicture(parent, name, rect, i);
    };
}

AwardManager::~AwardManager() {
  sequence_.Kill();
  pairSequence_.Kill();
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

void AwardManager::Build(eng::Widget& layer) {
  AwardPopupParts parts = BuildAwardPopup(layer);
  root = parts.root;
  background = parts.background;
  continueButton = parts.continueButton;
  for (std::size_t i = 0; i < awardItems.size(); ++i) {
    awardItems[i].root = parts.lines[i].root;
    awardItems[i].awardImage = parts.lines[i].image;
    awardItems[i].amount = parts.lines[i].amount;
  }
  continueButton->onClick.push_back([this] { Continue(); });
}

// The result indexes awardSprites and is also the number given to MakeAwardPicture; the default
// maps None and other kinds to 5, the last of the six slots.
int AwardManager::SpriteIndex(RewardType type) {
  switch (type) {
    case RewardType::Coins:
      return 0;
    case RewardType::Magnets:
      return 1;
    case RewardType::Undos:
      return 2;
    case RewardType::Mixes:
      return 3;
    case RewardType::Freezes:
      return 4;
    default:
      return 5;
  }
}

const AwardPicture& AwardManager::SpriteFor(RewardType type) const {
  return awardSprites[static_cast<std::size_t>(SpriteIndex(type))];
}

void AwardManager::ShowAwardPopup() { ShowAwardPopup(kQuestAwards[0], kQuestAwards[1]); }

void AwardManager::ShowAwardPopup(Award first, Award second) {
  if (!root) {
    eng::log::Warning("The award popup was asked for before it was built");
    return;
  }
  sequence_.Kill();
  pairSequence_.Kill();
  for (AwardItem& item : awardItems)
    if (item.root) item.root->SetActive(false);
  continueButton->SetActive(false);
  root->SetActive(true);
  // The fade starts from the current alpha, which an earlier showing may have left at 0.8.
  background->SetAlpha(0.0f);
  eng::TweenManager& tweens = services_.world.tweens;
  eng::UiImage* bg = background.get();
  eng::Sequence seq = tweens.NewSequence();
  seq.Append(tweens.Float(
      std::weak_ptr<eng::UiImage>(background), [bg] { return bg->alpha(); },
      [bg](float a) { bg->SetAlpha(a); }, kBackgroundAlpha, kBackgroundSeconds));
  seq.AppendCallback(
      [this, first, second] { ShowAwards(first.type, second.type, first.amount, second.amount); });
  // Counted from the ShowAwards call, 0.5 s in: a pair has popped by 1.5 s and the button follows
  // at 2.0 s.
  seq.AppendInterval(kContinueDelay);
  seq.AppendCallback([this] { continueButton->SetActive(true); });
  sequence_ = seq.AsTween();
}

void AwardManager::ShowAwards(RewardType first, RewardType second, int firstAmount,
                              int secondAmount) {
  eng::TweenManager& tweens = services_.world.tweens;
  auto pop = [&tweens](AwardItem& item) {
    item.root->SetScale(0.0f);
    item.root->SetActive(true);
    eng::Widget* w = item.root.get();
    return tweens
        .Float(
            std::weak_ptr<eng::Widget>(item.root), [w] { return w->scale().x; },
            [w](float s) { w->SetScale(s); }, 1.0f, kPopSeconds)
        .SetEase(eng::Ease::OutBack);
  };
  if (!awardItems[0].root) return;
  if (second != RewardType::None) {
    pairSequence_.Kill();
    eng::Sequence seq = tweens.NewSequence();
    const RewardType types[2] = {first, second};
    const int amounts[2] = {firstAmount, secondAmount};
    for (std::size_t i = 0; i < 2; ++i) {
      AwardItem& item = awardItems[i + 1];
      // pop runs right here for both lines, so the second is active at scale 0 while the first
      // grows; Append only delays its tween.
      seq.Append(pop(item));
      item.Setup(types[i], SpriteFor(types[i]), amounts[i]);
    }
    pairSequence_ = seq.AsTween();
    return;
  }
  AwardItem& item = awardItems[0];
  pop(item);
  item.Setup(first, SpriteFor(first), firstAmount);
}

void AwardManager::OnContinue(std::function<void()> f) {
  if (f) onContinue_.push_back(std::move(f));
}

void AwardManager::Continue() {
  sequence_.Kill();
  pairSequence_.Kill();
  if (continueButton) continueButton->SetActive(false);
  if (root) root->SetActive(false);
  // Each registration lasts for this one press.
  std::vector<std::function<void()>> run;
  // Taken out before the calls, so a callback that registers again waits for the next press and
  // does not change the list being walked.
  run.swap(onContinue_);
  for (auto& f : run) f();
}

bool AwardManager::IsShown() const { return root && root->active; }

}  // namespace tripile
