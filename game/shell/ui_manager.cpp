#include "game/shell/ui_manager.h"

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/random.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/style.h"
#include "game/collect/timer.h"
#include "game/data/store_keys.h"
#include "game/play/main_game_manager.h"
#include "game/play/spawner.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/shell/audio_manager.h"
#include "game/shell/tutorial.h"

namespace tripile {

int UIManager::moneyAmount = 0;

UIManager::UIManager(Services& services) : services_(services) {}

UIManager::~UIManager() {
  if (screen_ && screen_->parent()) screen_->parent()->RemoveChild(*screen_);
}

void UIManager::Inject(const eng::Container& c) {
  gameManager = c.Resolve<MainGameManager>();
  spawner = c.Resolve<Spawner>();
  timer = c.Resolve<Timer>();
  tutorial = c.Resolve<Tutorial>();
  audioManager = c.Resolve<AudioManager>();
}

void UIManager::Awake() {
  screen_ = services_.canvas.Add<eng::Widget>();
  screen_->name = "LevelScreen";
  screen_->rect = eng::RectTransform::Stretch();
  BuildHud();
  BuildPopups();
}

void UIManager::BuildHud() {
  using eng::RectTransform;
  // The level number on the left, the countdown in the middle, the pause button on the right.
  auto levelPill = ui::MakePanel(*screen_, "LevelPill",
                                 RectTransform::At({0.0f, 0.0f}, {60.0f, 58.0f}, {300.0f, 112.0f},
                                                   {0.0f, 0.0f}),
                                 palette::kHudPill, eng::ui_style::kPill);
  levelText_ = ui::MakeText(*levelPill, "LevelText", RectTransform::Stretch(12.0f), "Level 1",
                            54.0f, palette::kTitle);
  auto timerPill = ui::MakePanel(*screen_, "TimerPill",
                                 RectTransform::At({0.5f, 0.0f}, {0.0f, 58.0f}, {250.0f, 112.0f},
                                                   {0.5f, 0.0f}),
                                 palette::kHudPill, eng::ui_style::kPill);
  countdownText_ = ui::MakeText(*timerPill, "CountdownText", RectTransform::Stretch(12.0f), "",
                                62.0f, palette::kTitle);
  pauseButton_ = ui::MakeButton(*screen_, "PauseButton",
                                RectTransform::At({1.0f, 0.0f}, {-60.0f, 58.0f}, {112.0f, 112.0f},
                                                  {1.0f, 0.0f}),
                                "II", palette::kButtonBlue, [this] { Pause(); });
  pauseButton_->SetActive(false);
}

void UIManager::BuildPopups() {
  using eng::RectTransform;
  const eng::Vec2 card{860.0f, 700.0f};
  victory_ = ui::MakePopup(*screen_, "Victory", card, "You won", "");
  nextButton_ = ui::MakeButton(*victory_.card, "NextButton",
                               RectTransform::At({0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 150.0f},
                                                 {0.5f, 1.0f}),
                               "Next level", palette::kButtonGreen, [this] { StartLevel(); });

  rescue_ = ui::MakePopup(*screen_, "Rescue", {card.x, 820.0f}, "", "");
  rescueButton_ = ui::MakeButton(*rescue_.card, "RescueButton",
                                 RectTransform::At({0.5f, 1.0f}, {0.0f, -250.0f},
                                                   {620.0f, 150.0f}, {0.5f, 1.0f}),
                                 "", palette::kButtonGreen, [this] { TakeRescue(); });
  retryButton_ = ui::MakeButton(*rescue_.card, "RetryButton",
                                RectTransform::At({0.5f, 1.0f}, {0.0f, -70.0f}, {620.0f, 150.0f},
                                                  {0.5f, 1.0f}),
                                "Retry", palette::kButtonOrange, [this] { RestartLevel(); });

  pause_ = ui::MakePopup(*screen_, "Pause", {card.x, 760.0f}, "Paused", "Take a breath.");
  ui::MakeButton(*pause_.card, "ResumeButton",
                 RectTransform::At({0.5f, 1.0f}, {0.0f, -250.0f}, {560.0f, 150.0f}, {0.5f, 1.0f}),
                 "Resume", palette::kButtonGreen, [this] { Resume(); });
  ui::MakeButton(*pause_.card, "PauseRetryButton",
                 RectTransform::At({0.5f, 1.0f}, {0.0f, -70.0f}, {560.0f, 150.0f}, {0.5f, 1.0f}),
                 "Retry", palette::kButtonOrange, [this] { RestartLevel(); });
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
  if (levelText_) levelText_->SetText(LevelText());
  if (countdownText_) countdownText_->SetText(CountdownText());
}

std::string UIManager::LevelText() const {
  return "Level " + std::to_string((spawner ? spawner->currentLevel : 0) + 1);
}

std::string UIManager::CountdownText() const { return timer ? timer->text : std::string(); }

void UIManager::HidePopups() {
  for (auto* p : {&victory_, &rescue_, &pause_})
    if (p->root) p->root->SetActive(false);
  rescueOffer_ = -1;
}

void UIManager::PopIn(eng::Widget& card) {
  card.SetScale(0.6f);
  std::weak_ptr<eng::Widget> life = screen_;
  eng::Widget* c = &card;
  services_.world.tweens
      .Float(life, [c] { return c->scale().x; }, [c](float s) { c->SetScale(s); }, 1.0f, 0.3f)
      .SetEase(eng::Ease::OutBack);
}

void UIManager::StartLevel() {
  StopAllRoutines();
  HidePopups();
  pausedTimer_ = false;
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
  StartRoutine(VictoryDelayRoutine());
}

eng::Routine UIManager::VictoryDelayRoutine() {
  co_await eng::Wait{2.0f};
  if (audioManager) audioManager->PlaySound(0);
  victory_.message->SetText("Level " + std::to_string(spawner ? spawner->currentLevel + 1 : 1) +
                            " complete!");
  victory_.root->SetActive(true);
  PopIn(*victory_.card);
}

void UIManager::ShowRescueOffer(int offer) {
  rescueOffer_ = offer;
  if (offer == 1) {
    rescue_.title->SetText("Out of space!");
    rescue_.message->SetText("The bar is full. Clear it and keep playing?");
    rescueButton_->label()->SetText("Clear the bar");
  } else {
    rescue_.title->SetText("Time is up!");
    rescue_.message->SetText("Take 60 more seconds and finish the level?");
    rescueButton_->label()->SetText("+60 seconds");
  }
  rescue_.root->SetActive(true);
  PopIn(*rescue_.card);
}

void UIManager::TakeRescue() {
  const int offer = rescueOffer_;
  rescue_.root->SetActive(false);
  rescueOffer_ = -1;
  if (offer == 1)
    gameManager->StartRoutine(gameManager->ClearBarRoutine());
  else if (offer == 0)
    gameManager->AddExtraTime();
}

void UIManager::SetPauseButtonVisible(bool visible) {
  if (pauseButton_) pauseButton_->SetActive(visible);
}

void UIManager::Pause() {
  if (pause_.root->ActiveInHierarchy() || VictoryShown() || RescueShown()) return;
  pausedTimer_ = timer && timer->IsRunning();
  if (pausedTimer_) timer->StopTimer();
  stoppedBeforePause_ = gameManager->gameStopped;
  gameManager->BlockTouch();
  pause_.root->SetActive(true);
  PopIn(*pause_.card);
}

void UIManager::Resume() {
  pause_.root->SetActive(false);
  gameManager->gameStopped = stoppedBeforePause_;
  if (pausedTimer_) timer->ResumeTimer();
  pausedTimer_ = false;
}

bool UIManager::VictoryShown() const { return victory_.root && victory_.root->active; }
bool UIManager::RescueShown() const { return rescue_.root && rescue_.root->active; }

}  // namespace tripile
