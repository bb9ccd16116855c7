#pragma once
// The level screen's heads-up display: the level number on the left, the countdown in the
// middle, the pause button on the right (shown from level index 2 on), the row of four booster
// slots along the bottom edge below the bar (the boosters build their buttons in them), and the
// frost overlay of a freeze under it all. Its root also carries the level's popups.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "game/shell/view.h"

namespace eng {
class Button;
class Text;
class UiImage;
}  // namespace eng

namespace tripile {

class LevelScreen : public ui::View {
 public:
  struct Handlers {
    std::function<void()> onPause;
  };
  LevelScreen(eng::Widget& canvasRoot, Handlers handlers);

  void SetLevelText(const std::string& text);
  void SetCountdownText(const std::string& text);
  void SetPauseButtonVisible(bool visible);

  static constexpr int kBoosterSlots = 4;
  static constexpr float kBoosterSize = 150.0f;
  // Where booster slot i (Magnet, Undo, Mix, Freeze) stands in the screen's root: a row along
  // the bottom edge, below the bar.
  static eng::RectTransform BoosterSlot(int i);

  const std::shared_ptr<eng::Text>& levelText() const { return levelText_; }
  const std::shared_ptr<eng::Text>& countdownText() const { return countdownText_; }
  const std::shared_ptr<eng::Button>& pauseButton() const { return pauseButton_; }
  // The row of booster slots (stretched over the root) and the freeze's full-screen tint.
  const std::shared_ptr<eng::Widget>& boosterRow() const { return boosterRow_; }
  const std::shared_ptr<eng::UiImage>& freezeOverlay() const { return freezeOverlay_; }

 private:
  std::shared_ptr<eng::Text> levelText_;
  std::shared_ptr<eng::Text> countdownText_;
  std::shared_ptr<eng::Button> pauseButton_;
  std::shared_ptr<eng::Widget> boosterRow_;
  std::shared_ptr<eng::UiImage> freezeOverlay_;
};

}  // namespace tripile
