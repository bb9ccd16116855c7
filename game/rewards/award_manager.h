#pragma once
// The award popup: one or two awards, each a picture and an amount, popping in one after the
// other over a darkened screen, then a continue button. The quests open it with their fixed pair
// (2 magnets and 100 coins); the level chest and other rewards with their own. The popup only
// shows: whoever opens it credits the awards (game/rewards/grant.h) from the same values.
//
// ShowAwardPopup, one sequence: the backdrop to alpha 0.8 over 0.5 s; then ShowAwards; 1.5 s
// later the continue button. A pair pops its first line in over 0.5 s, then the second over the
// next 0.5 s (OutBack); a single award pops in at once. Continue hides the popup and its button
// and runs what was registered for that press (OnContinue), once.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/rewards/award_item.h"
#include "game/rewards/reward_type.h"

namespace eng {
class Button;
class Text;
class UiImage;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class AwardManager : public eng::Behaviour {
 public:
  static constexpr float kBackgroundSeconds = 0.5f;
  static constexpr float kBackgroundAlpha = 0.8f;
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kContinueDelay = 1.5f;
  // What a claimed quest gives.
  static constexpr std::array<Award, 2> kQuestAwards{
      {{RewardType::Magnets, 2}, {RewardType::Coins, 100}}};

  explicit AwardManager(Services& services);
  ~AwardManager() override;
  // The popup's widgets under `layer` (on top of the other popups), hidden.
  void Build(eng::Widget& layer);

  // By index: 0 coins, 1 magnets, 2 undos, 3 mixes, 4 freezes, 5 any other kind.
  std::array<AwardPicture, 6> awardSprites;
  // 0: the single award, centred; 1 and 2: the first and second of a pair.
  std::array<AwardItem, 3> awardItems;
  std::shared_ptr<eng::UiImage> background;
  std::shared_ptr<eng::Button> continueButton;
  std::shared_ptr<eng::Widget> root;

  // The quests' popup: 2 magnets and 100 coins.
  void ShowAwardPopup();
  // The same sequence with other awards: one (second None) or a pair.
  void ShowAwardPopup(Award first, Award second = {});
  void ShowAwards(RewardType first, RewardType second, int firstAmount, int secondAmount);

  static int SpriteIndex(RewardType type);
  const AwardPicture& SpriteFor(RewardType type) const;

  // Runs `f` when continue is next pressed, once.
  void OnContinue(std::function<void()> f);
  // The continue button's press.
  void Continue();
  bool IsShown() const;

 private:
  Services& services_;
  eng::Tween sequence_;
  eng::Tween pairSequence_;
  std::vector<std::function<void()>> onContinue_;
};

}  // namespace tripile
