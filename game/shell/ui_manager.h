#pragma once
// The screen flow of the level: every move into a level, the victory after a win, the rescue
// offer after a loss, the pause. The screens and popups it shows are views of their own
// (game/shell/screens/, game/shell/popups/, the pattern in game/shell/view.h); this class keeps
// the flow. The menu, the fades, coins and lives join it as they are built.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Container;
class Button;
}  // namespace eng

namespace tripile {

namespace ui {
class View;
}
class MainGameManager;
class Spawner;
class Timer;
class Tutorial;
class AudioManager;
class LevelScope;
class LevelScreen;
class VictoryPopup;
class RescuePopup;
class PausePopup;
struct Services;

class UIManager : public eng::Behaviour {
 public:
  explicit UIManager(Services& services);
  ~UIManager() override;
  void Inject(const eng::Container& c);

  // The in-memory coin balance; every writer of "Money" writes the same value here.
  static int moneyAmount;
  // The class-wide state back to its value at the start of a run (see game/scene/shared_state.h).
  static void ResetShared() { moneyAmount = 0; }

  MainGameManager* gameManager = nullptr;
  Spawner* spawner = nullptr;
  Timer* timer = nullptr;
  Tutorial* tutorial = nullptr;
  AudioManager* audioManager = nullptr;
  LevelScope* levelScope = nullptr;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // Clears the last level and builds the current one.
  void StartLevel();
  void RestartLevel();
  void ShowVictory();
  void ShowRescueOffer(int offer);
  void SetPauseButtonVisible(bool visible);
  // The pause holds the countdown; the popup's dimmer takes every tap. A level won or lost
  // while paused stays so when the pause ends.
  void Pause();
  void Resume();

  // What is on screen, for tests, tools and the autoplayer.
  bool VictoryShown() const;
  bool RescueShown() const;
  bool PauseShown() const;
  int RescueOffer() const;
  // Every screen and popup, bottom first.
  std::vector<const ui::View*> Views() const;
  std::shared_ptr<eng::Button> VictoryNextButton() const;
  std::shared_ptr<eng::Button> RescueFreeButton() const;
  std::shared_ptr<eng::Button> RescueRetryButton() const;
  std::shared_ptr<eng::Button> PauseButton() const;
  std::string LevelText() const;
  std::string CountdownText() const;

  LevelScreen& levelScreen() const { return *levelScreen_; }
  VictoryPopup& victoryPopup() const { return *victory_; }
  RescuePopup& rescuePopup() const { return *rescue_; }
  PausePopup& pausePopup() const { return *pause_; }

 private:
  eng::Routine VictoryDelayRoutine();
  void HidePopups();
  void TakeRescue();

  Services& services_;
  std::unique_ptr<LevelScreen> levelScreen_;
  std::unique_ptr<VictoryPopup> victory_;
  std::unique_ptr<RescuePopup> rescue_;
  std::unique_ptr<PausePopup> pause_;
};

}  // namespace tripile
