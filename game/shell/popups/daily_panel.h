#pragma once
// The daily reward's panel (`DailyReards`): the seven days of the streak in two rows, each with
// its reward, the days already taken ticked, today's framed in gold, and the take button. The
// daily reward (game/rewards/daily_reward.h) decides when it shows and credits the take.
#include <array>
#include <functional>
#include <memory>
#include <span>

#include "game/shell/popup_base.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

namespace tripile {

struct DailyDay;
struct Services;

class DailyPanel : public ui::PopupBase {
 public:
  DailyPanel(Services& services, std::span<const DailyDay> days);

  void Build(eng::Widget& parent);
  // Shows the panel with day `today` (0 to 6) marked as today's.
  void Show(int today);
  int Today() const { return today_; }

  // The dimmer (`root`) is named "DailyPanel".
  std::shared_ptr<eng::Button> takeButton;  // "DailyTake"
  // The day tiles "DailyDay1" .. "DailyDay7".
  std::array<std::shared_ptr<eng::Panel>, 7> tiles;
  std::array<std::shared_ptr<eng::Widget>, 7> ticks;

  std::function<void()> onTake;

 private:
  std::span<const DailyDay> days_;
  int today_ = -1;
};

}  // namespace tripile
