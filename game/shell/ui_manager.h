#pragma once
// The screen flow of the level: the play screen's heads-up display, the victory banner, the
// rescue offer and the pause card, and every move into a level. The menu, the fades, coins and
// lives join it as they are built.
#include <memory>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/shell/ui_kit.h"

namespace eng {
class Container;
class Button;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

class MainGameManager;
class Spawner;
class Timer;
class Tutorial;
class AudioManager;
struct Services;

class UIManager : public eng::Behaviour {
 public:
  explicit UIManager(Services& services);
  ~UIManager() override;
  void Inject(const eng::Container& c);

  // The in-memory coin balance; every writer of "Money" writes the same value here.
  static int moneyAmount;

  MainGameManager* gameManager = nullptr;
  Spawner* spawner = nullptr;
  Timer* timer = nullptr;
  Tutorial* tutorial = nullptr;
  AudioManager* audioManager = nullptr;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // Clears the last level and builds the current one.
  void StartLevel();
  void RestartLevel();
  void ShowVictory();
  void ShowRescueOffer(int offer);
  void SetPauseButtonVisible(bool visible);
  void Pause();
  void Resume();

  // For tests and the autoplayer: what is on screen.
  bool VictoryShown() const;
  bool RescueShown() const;
  int RescueOffer() const { return rescueOffer_; }
  std::shared_ptr<eng::Button> VictoryNextButton() const { return nextButton_; }
  std::shared_ptr<eng::Button> RescueFreeButton() const { return rescueButton_; }
  std::shared_ptr<eng::Button> RescueRetryButton() const { return retryButton_; }
  std::shared_ptr<eng::Button> PauseButton() const { return pauseButton_; }
  std::string LevelText() const;
  std::string CountdownText() const;

 private:
  eng::Routine VictoryDelayRoutine();
  void BuildHud();
  void BuildPopups();
  void HidePopups();
  void PopIn(eng::Widget& card);
  void TakeRescue();

  Services& services_;
  std::shared_ptr<eng::Widget> screen_;
  std::shared_ptr<eng::Text> levelText_;
  std::shared_ptr<eng::Text> countdownText_;
  std::shared_ptr<eng::Button> pauseButton_;
  ui::Popup victory_;
  ui::Popup rescue_;
  ui::Popup pause_;
  std::shared_ptr<eng::Button> nextButton_;
  std::shared_ptr<eng::Button> rescueButton_;
  std::shared_ptr<eng::Button> retryButton_;
  int rescueOffer_ = -1;
  bool pausedTimer_ = false;
  bool stoppedBeforePause_ = false;
};

}  // namespace tripile
