/*
 * Fills one award line from a kind, a picture drawer and a count, skipping missing widgets.
 */
#include "game/rewards/award_item.h"

#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace tripile {

void AwardItem::Setup(RewardType type, const AwardPicture& picture, int count) {
  shownType = type;
  if (awardImage) {
    const float size = type == RewardType::Coins ? kCoinsSize : kOtherSize;
    awardImage->SetSizeDelta({size, size});
    // The last picture goes first, since each call adds a new child and they would pile up.
    awardImage->RemoveAllChildren();
    if (picture)
      picture(*awardImage, awardImage->name + "Picture",
              eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}));
  }
  if (amount) amount->SetText(std::to_string(count));
}

}  // namespace tripile
