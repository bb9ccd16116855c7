#pragma once
// The level screen's heads-up display: the level number on the left, the countdown in the
// middle, the pause button on the right (shown from level index 2 on). Its root also carries the
// level's popups.
#include <functional>
#include <memory>
#include <string>

#include "game/shell/view.h"

namespace eng {
class Button;
class Text;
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

  const std::shared_ptr<eng::Text>& levelText() const { return levelText_; }
  const std::shared_ptr<eng::Text>& countdownText() const { return countdownText_; }
  const std::shared_ptr<eng::Button>& pauseButton() const { return pauseButton_; }

 private:
  std::shared_ptr<eng::Text> levelText_;
  std::shared_ptr<eng::Text> countdownText_;
  std::shared_ptr<eng::Button> pauseButton_;
};

}  // namespace tripile
