#pragma once
// One quest: a count of one kind of progress towards a ladder of targets. The count is never
// reset, so the targets are thresholds of the running count (5, 10, 20 levels won in all).
// When the count reaches the current target the card's claim button lights up; a claim credits
// the award popup's pair, moves to the next target (the last one repeats), opens the popup, and
// when the popup is continued the card slides out to the right and back in from the left,
// counting towards its next target.
//
//   card: counting (chest shown) -> claimable (AddProgress reached the target: button shown)
//         -> claimed (button off, popup open) -> continue: out and in, counting again
//
// The card's parts are made by the quests panel (game/shell/popups/quests_panel.h) and handed
// over; without them the quest still counts, saves and claims.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/rewards/quest_type.h"

namespace eng {
class Button;
class Slider;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

class AwardManager;
class BoosterManager;
struct Services;

class QuestItem {
 public:
  static constexpr float kSliderSeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.5f;

  // `awards` opens the popup of a claim (null: the card slides on at once); `boosters` shows a
  // credited booster on its button (may be null).
  QuestItem(Services& services, AwardManager* awards, BoosterManager* boosters);
  ~QuestItem();
  QuestItem(const QuestItem&) = delete;
  QuestItem& operator=(const QuestItem&) = delete;

  QuestType questType = QuestType::CompleteLevels;
  std::string questName;            // the title's prefix, in the language in use
  std::vector<int> targetProgress;  // the ladder, in order; empty reads as one target of 1
  int currentProgress = 0;
  int targetIndex = 0;

  // The card (made by the quests panel).
  std::shared_ptr<eng::Widget> card;  // the whole card, which slides
  std::shared_ptr<eng::Widget> chest;
  std::shared_ptr<eng::Text> questTitleText;
  std::shared_ptr<eng::Text> progressText;
  std::shared_ptr<eng::Slider> questProgressSlider;
  std::shared_ptr<eng::Button> claimRewardButton;

  // targetProgress[targetIndex].
  int Target() const;

  void AddProgress(int amount);
  // Title "name: target", label "count/target", the slider's maximum = target and its value
  // animated to the count over 0.5 s, the claim button interactable exactly at the target.
  void RefreshQuestView();
  void ShowClaimable();
  void ClaimReward();
  void SlideOut();
  void ResetAndSlideIn();
  // Writes the count and the target index under the type's keys and flushes the store.
  void SaveProgress();
  // Reads both (missing: 0). A count that already reaches its target is claimable at once.
  void LoadProgress();

  // The slider in counts: its maximum and the value it shows now (0..maximum).
  int SliderMaximum() const { return sliderMax_; }
  float SliderValue() const { return sliderValue_; }
  // The claim button is shown and can be pressed.
  bool Claimable() const;
  // The card's centre, in canvas pixels from the screen's left edge; at rest it stands in the
  // middle of the screen.
  float CardWorldX() const;
  void SetCardWorldX(float x);
  float ScreenWidth() const;
  bool Sliding() const { return slide_.IsPlaying(); }

 private:
  void AnimateSlider(float to);
  void SetSliderValue(float v);

  Services& services_;
  AwardManager* awards_;
  BoosterManager* boosters_;
  int sliderMax_ = 1;
  float sliderValue_ = 0.0f;
  eng::Tween sliderTween_;
  eng::Tween slide_;
};

}  // namespace tripile
