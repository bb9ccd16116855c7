#include "game/shell/ui_manager.h"

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/random.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/collect/timer.h"
#include "game/data/store_keys.h"
#include "game/play/level_scope.h"
#include "game/play/main_game_manager.h"
#include "game/play/spawner.h"
#include "game/scene/services.h"
#include "game/shell/audio_manager.h"
#include "game/shell/popups/pause_popup.h"
#include "game/shell/popups/rescue_popup.h"
#include "game/shell/popups/victory_popup.h"
#include "game/shell/screens/level_screen.h"
#include "game/shell/tutorial.h"

namespace tripile {

int UIManager::moneyAmount = 0;

UIManager::UIManager(Services& services) : services_(services) {}

// The popups stand on the level screen; they go first.
UIManager::~UIManager() {
  pause_.reset();
  rescue_.reset();
  victory_.reset();
  levelScreen_.reset();
}

void UIManager::Inject(const eng::Container& c) {
  gameManager = c.Resolve<MainGameManager>();
  spawner = c.Resolve<Spawner>();
  timer = c.Resolve<Timer>();
  tutorial = c.Resolve<Tutorial>();
  audioManager = c.Resolve<AudioManager>();
  levelScope = c.Resolve<LevelScope>();
}

void UIManager::Awake() {
  auto& tweens = services_.world.tweens;
  levelScreen_ = std::make_unique<LevelScreen>(
      *services_.canvas.root(), LevelScreen::Handlers{.onPause = [this] { Pause(); }});
  eng::Widget& on = levelScreen_->root();
  victory_ = std::make_unique<VictoryPopup>(
      on, tweens, VictoryPopup::Handlers{.onNext = [this] { StartLevel(); }});
  rescue_ = std::make_unique<RescuePopup>(
      on, tweens,
      RescuePopup::Handlers{.onRescue = [this] { TakeRescue(); },
                            .onRetry = [this] { RestartLevel(); }});
  pause_ = std::make_unique<PausePopup>(
      on, tweens,
      PausePopup::Handlers{.onResume = [this] { Resume(); },
                           .onRetry = [this] { RestartLevel(); }});
}

void UIManager::Start() {
  moneyAmount = keys::Get(services_.store, keys::kMoney);
  // Until the menu exists, every start goes straight into the current level; a player who has
  // not yet won the level with index 1 starts it with five lives.
  if (keys::Get(services_.store, keys::kFirstGame) == 0)
    keys::Set(services_.store, keys::kLives, 5);
  StartLevel();
}

void UIManager::Update(float /*dt*/) {
  levelScreen_->SetLevelText(LevelText());
  levelScreen_->SetCountdownText(CountdownText());
}

std::string UIManager::LevelText() const {
  return "Level " + std::to_string((spawner ? spawner->currentLevel : 0) + 1);
}

std::string UIManager::CountdownText() const { return timer ? timer->text : std::string(); }

void UIManager::HidePopups() {
  victory_->Hide();
  rescue_->Hide();
  pause_->Hide();
}

void UIManager::StartLevel() {
  HidePopups();
  // ClearField ends everything the last level started (its victory delay and a held countdown
  // among them) before the next one is built.
  gameManager->ClearField();
  spawner->SpawnLevel();
  if (audioManager) audioManager->PlayMusic(services_.random.RangeInt(0, 1));
  if (tutorial) tutorial->StartTutorial();
}

void UIManager::RestartLevel() {
  Spawner::LevelRestart = true;
  StartLevel();
}

void UIManager::ShowVictory() {
  if (spawner) spawner->gameWon = true;
  levelScope->Start(*this, VictoryDelayRoutine());
}

eng::Routine UIManager::VictoryDelayRoutine() {
  co_await eng::Wait{2.0f};
  if (audioManager) audioManager->PlaySound(0);
  victory_->ShowFor(spawner ? spawner->currentLevel : 0);
}

void UIManager::ShowRescueOffer(int offer) { rescue_->ShowOffer(offer); }

void UIManager::TakeRescue() {
  const int offer = rescue_->offer();
  rescue_->Hide();
  if (offer == 1)
    gameManager->StartClearBar();
  else if (offer == 0)
    gameManager->AddExtraTime();
}

void UIManager::SetPauseButtonVisible(bool visible) {
  if (levelScreen_) levelScreen_->SetPauseButtonVisible(visible);
}

void UIManager::Pause() {
  if (PauseShown() || VictoryShown() || RescueShown()) return;
  timer->Hold();
  pause_->Show();
}

void UIManager::Resume() {
  pause_->Hide();
  timer->Release();
}

bool UIManager::VictoryShown() const { return victory_ && victory_->IsShown(); }
bool UIManager::RescueShown() const { return rescue_ && rescue_->IsShown(); }
bool UIManager::PauseShown() const { return pause_ && pause_->IsShown(); }
int UIManager::RescueOffer() const { return rescue_ ? rescue_->offer() : -1; }

std::vector<const ui::View*> UIManager::Views() const {
  return {levelScreen_.get(), victory_.get(), rescue_.get(), pause_.get()};
}

std::shared_ptr<eng::Button> UIManager::VictoryNextButton() const {
  return victory_ ? victory_->nextButton() : nullptr;
}
std::shared_ptr<eng::Button> UIManager::RescueFreeButton() const {
  return rescue_ ? rescue_->rescueButton() : nullptr;
}
std::shared_ptr<eng::Button> UIManager::RescueRetryButton() const {
  return rescue_ ? rescue_->retryButton() : nullptr;
}
std::shared_ptr<eng::Button> UIManager::PauseButton() const {
  return levelScreen_ ? levelScreen_->pauseButton() : nullptr;
}

}  // namespace tripile
