#pragma once
// One line of the award popup: a picture and an amount. Coins are drawn 512 by 512, every other
// kind 384 by 384.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "game/rewards/reward_type.h"

namespace eng {
class Text;
class Widget;
}  // namespace eng

namespace tripile {

// Draws an award's picture under `parent`, filling `rect`.
using AwardPicture = std::function<std::shared_ptr<eng::Widget>(
    eng::Widget& parent, const std::string& name, const eng::RectTransform& rect)>;

class AwardItem {
 public:
  static constexpr float kCoinsSize = 512.0f;
  static constexpr float kOtherSize = 384.0f;

  std::shared_ptr<eng::Widget> root;        // shown, hidden and scaled as one
  std::shared_ptr<eng::Widget> awardImage;  // holds the picture
  std::shared_ptr<eng::Text> amount;

  // The picture, the amount as a plain number, and the picture's size by the kind.
  void Setup(RewardType type, const AwardPicture& picture, int count);
  RewardType shownType = RewardType::None;
};

}  // namespace tripile
