/*
 * Counts one quest's progress, keeps its card in step and pays out its claims. AddProgress raises
 * the count, shows the claim button at the target, redraws and saves. ClaimReward grants the
 * awards, steps the target and saves, then reaches SlideOut through the popup or directly.
 * SlideOut ends in ResetAndSlideIn, which ends in RefreshQuestView for the target now current. The
 * slider and the card have one tween apiece, killed before a new one starts. The card's parts may
 * be null; counting and saving go on without them.
 */
#include "game/rewards/quest_item.h"

#include <algorithm>
#include <limits>

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/grant.h"
#include "game/scene/services.h"

namespace tripile {

QuestItem::QuestItem(Services& services, AwardManager* awards, BoosterManager* boosters)
    : services_(services), awards_(awards), boosters_(boosters) {}

// Both tweens hold callbacks that capture this, so they are stopped before the members go.
QuestItem::~QuestItem() {
  sliderTween_.Kill();
  slide_.Kill();
}

// An index past the ladder reads as its last step: with 5, 10, 20 an index of 7 gives 20.
int QuestItem::Target() const {
  if (targetProgress.empty()) return 1;
  const int last = static_cast<int>(targetProgress.size()) - 1;
  return targetProgress[static_cast<std::size_t>(std::clamp(targetIndex, 0, last))];
}

bool QuestItem::Claimable() const {
  return claimRewardButton && claimRewardButton->active && claimRewardButton->interactable;
}

void QuestItem::AddProgress(int amount) {
  if (amount < 0) {
    eng::log::Warning("Quest {}: progress of {} refused", QuestTypeName(questType), amount);
    return;
  }
  // The count only grows; it stops at the top of the 32-bit range.
  currentProgress = static_cast<int>(std::min<long long>(
      static_cast<long long>(currentProgress) + amount, std::numeric_limits<int>::max()));
  // Only this path and LoadProgress bring the button into view; RefreshQuestView just sets whether
  // it can be pressed.
  if (currentProgress >= Target()) ShowClaimable();
  RefreshQuestView();
  SaveProgress();
}

void QuestItem::RefreshQuestView() {
  const int target = Target();
  if (questTitleText) questTitleText->SetText(questName + ": " + std::to_string(target));
  if (progressText)
    progressText->SetText(std::to_string(currentProgress) + "/" + std::to_string(target));
  // Kept at 1 or more because SetSliderValue divides by it, and set before AnimateSlider because
  // the value is clamped to it: a count of 7 against 5 reads "7/5" but stops the slider at 5.
  sliderMax_ = std::max(target, 1);
  AnimateSlider(static_cast<float>(currentProgress));
  if (claimRewardButton) claimRewardButton->interactable = currentProgress >= target;
}

void QuestItem::ShowClaimable() {
  if (chest) chest->SetActive(false);
  if (claimRewardButton) {
    claimRewardButton->SetActive(true);
    claimRewardButton->interactable = true;
  }
}

void QuestItem::ClaimReward() {
  if (currentProgress < Target()) return;
  if (claimRewardButton) claimRewardButton->interactable = false;
  // The size is cast before the subtraction: an empty ladder gives -1 and the index stays 0, while
  // three steps give 2, where the index stops.
  if (targetIndex < static_cast<int>(targetProgress.size()) - 1) ++targetIndex;
  // What the popup shows is what the player gets, credited before it opens, and the move to the
  // next target is kept with it: a claim cannot be lost nor taken twice.
  GrantAwards(services_, boosters_, AwardManager::kQuestAwards);
  SaveProgress();
  if (!awards_) {
    SlideOut();
    return;
  }
  awards_->ShowAwardPopup();
  // For this press of continue only: a later claim's popup slides only its own card.
  awards_->OnContinue([this] { SlideOut(); });
}

// A canvas with no width yet falls back to the reference width, so the slides still have a
// distance to cover.
float QuestItem::ScreenWidth() const {
  const eng::Rect screen = services_.canvas.ScreenOnCanvas();
  const float w = screen.max.x - screen.min.x;
  return w > 0.0f ? w : eng::Canvas::kReferenceSize.x;
}

// The anchored x is an offset from the middle: on a canvas 1080 wide, 0 reads as 540.
// SetCardWorldX undoes the same shift.
float QuestItem::CardWorldX() const {
  return ScreenWidth() * 0.5f + (card ? card->anchoredPosition().x : 0.0f);
}

void QuestItem::SetCardWorldX(float x) {
  if (card) card->SetAnchoredPosition({x - ScreenWidth() * 0.5f, card->anchoredPosition().y});
}

// The slide starts from wherever the card stands. On a canvas 1080 wide a resting card's centre
// goes from 540 to 2160, and ResetAndSlideIn then puts it at -1080.
void QuestItem::SlideOut() {
  slide_.Kill();
  if (!card) {
    ResetAndSlideIn();
    return;
  }
  slide_ = services_.world.tweens
               .Float(
                   std::weak_ptr<eng::Widget>(card), [this] { return CardWorldX(); },
                   [this](float x) { SetCardWorldX(x); }, 2.0f * ScreenWidth(), kSlideSeconds)
               .SetEase(eng::Ease::InOutBack)
               .OnComplete([this] { ResetAndSlideIn(); });
}

void QuestItem::ResetAndSlideIn() {
  slide_.Kill();
  SetCardWorldX(-ScreenWidth());
  // Stopped first, or a slider tween still running would write over the zero.
  sliderTween_.Kill();
  SetSliderValue(0.0f);
  if (claimRewardButton) claimRewardButton->SetActive(false);
  if (chest) chest->SetActive(true);
  if (!card) {
    RefreshQuestView();
    return;
  }
  // RefreshQuestView waits for the card to arrive, so the slider starts filling from zero once the
  // slide is over.
  slide_ = services_.world.tweens
               .Float(
                   std::weak_ptr<eng::Widget>(card), [this] { return CardWorldX(); },
                   [this](float x) { SetCardWorldX(x); }, 0.5f * ScreenWidth(), kSlideSeconds)
               .SetEase(eng::Ease::InOutBack)
               .OnComplete([this] { RefreshQuestView(); });
}

void QuestItem::SaveProgress() {
  const std::size_t k = QuestKeyIndex(questType);
  keys::Set(services_.store, keys::kQuestProgress[k], currentProgress);
  keys::Set(services_.store, keys::kQuestTargetIndex[k], targetIndex);
  services_.store.Flush();
}

// Values out of range are mended in memory only; the store keeps them until the next SaveProgress.
// On a ladder of seven steps a stored index of 9 reads as 6.
void QuestItem::LoadProgress() {
  const std::size_t k = QuestKeyIndex(questType);
  const std::string_view name = QuestTypeName(questType);
  currentProgress = keys::Get(services_.store, keys::kQuestProgress[k], 0);
  targetIndex = keys::Get(services_.store, keys::kQuestTargetIndex[k], 0);
  if (currentProgress < 0) {
    eng::log::Warning("Quest {}: a stored count of {} reads as 0", name, currentProgress);
    currentProgress = 0;
  }
  // Held at 0 for an empty ladder, since std::clamp needs a lower bound no greater than the upper
  // one.
  const int last = std::max(static_cast<int>(targetProgress.size()) - 1, 0);
  if (targetIndex < 0 || targetIndex > last) {
    const int kept = std::clamp(targetIndex, 0, last);
    eng::log::Warning("Quest {}: a stored target index of {} reads as {}", name, targetIndex, kept);
    targetIndex = kept;
  }
  // The counting look is restored first, so loading over a card that was claimable does not leave
  // its button showing.
  if (claimRewardButton) claimRewardButton->SetActive(false);
  if (chest) chest->SetActive(true);
  if (currentProgress >= Target()) ShowClaimable();
  RefreshQuestView();
}

// The tween starts from the value shown now, so progress that arrives midway carries on without a
// jump. With no slider the value is set at once.
void QuestItem::AnimateSlider(float to) {
  sliderTween_.Kill();
  if (!questProgressSlider) {
    SetSliderValue(to);
    return;
  }
  sliderTween_ = services_.world.tweens.Float(
      std::weak_ptr<eng::Slider>(questProgressSlider), [this] { return sliderValue_; },
      [this](float v) { SetSliderValue(v); }, to, kSliderSeconds);
}

// The slider takes a fraction of the maximum: 3 of 5 is passed as 0.6.
void QuestItem::SetSliderValue(float v) {
  sliderValue_ = std::clamp(v, 0.0f, static_cast<float>(sliderMax_));
  if (questProgressSlider)
    questProgressSlider->SetValueWithoutNotify(sliderValue_ / static_cast<float>(sliderMax_));
}

}  // namespace tripile
