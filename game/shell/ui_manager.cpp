#include "game/shell/ui_manager.h"

#include <cstdint>

#include "engine/ads/ad_service.h"
#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/collect/booster_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/play/level_scope.h"
#include "game/level/level_controller.h"
#include "game/level/spawner.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/packs_manager.h"
#include "game/rewards/shop_manager.h"
#include "game/scene/services.h"
#include "game/shell/ads_manager.h"
#include "game/shell/audio_manager.h"
#include "game/shell/lives_manager.h"
#include "game/shell/popups/life_warning_popup.h"
#include "game/shell/popups/lives_popup.h"
#include "game/shell/popups/pause_popup.h"
#include "game/shell/popups/rescue_offer.h"
#include "game/shell/popups/settings_panel.h"
#include "game/shell/popups/shop_panel.h"
#include "game/shell/popups/special_offer.h"
#include "game/shell/popups/victory_popup.h"
#include "game/shell/screens/fader.h"
#include "game/shell/screens/level_screen.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/texts.h"
#include "game/shell/timer_display.h"
#include "game/shell/tutorial.h"
#include "game/state/progress.h"
#include "game/state/wallet.h"

namespace tripile {

UIManager::UIManager(Services& services) : services_(services) {
  subscriptions_.push_back(services_.events.Subscribe<events::LevelWon>(
      [this](const events::LevelWon&) { ShowVictory(); }));
  subscriptions_.push_back(services_.events.Subscribe<events::LevelFailed>(
      [this](const events::LevelFailed& e) { ShowRescueOffer(static_cast<int>(e.cause)); }));
  subscriptions_.push_back(services_.events.Subscribe<events::LevelStarted>(
      [this](const events::LevelStarted& e) { SetPauseButtonVisible(e.level > 1); }));
}

// The views stand on the canvas; they go before the layer that holds them.
UIManager::~UIManager() {
  fader_.reset();
  shop_.reset();
  settingsPanel_.reset();
  specialOffer_.reset();
  noLives_.reset();
  addLives_.reset();
  lifeWarning_.reset();
  pause_.reset();
  victory_.reset();
  lost_.reset();
  rescue_.reset();
  menu_.reset();
  levelScreen_.reset();
  if (popupLayer_ && popupLayer_->parent()) popupLayer_->parent()->RemoveChild(*popupLayer_);
}

void UIManager::Inject(const eng::Container& c) {
  level = c.Resolve<LevelController>();
  spawner = c.Resolve<Spawner>();
  countdown = c.Resolve<CountdownPresenter>();
  tutorial = c.Resolve<Tutorial>();
  audioManager = c.Resolve<AudioManager>();
  levelScope = c.Resolve<LevelScope>();
  _livesManager = c.Resolve<LivesManager>();
  adsManager = c.Resolve<AdsManager>();
  boosterManager = c.Resolve<BoosterManager>();
  questManager = c.Resolve<QuestManager>();
  awardManager = c.Resolve<AwardManager>();
  dailyReward = c.Resolve<DailyReward>();
  chestManager = c.Resolve<ChestManager>();
  _packsManager = c.Resolve<PacksManager>();
  _shopManager = c.Resolve<ShopManager>();
}

void UIManager::Awake() {
  BuildViews();
  BindHandlers();
}

void UIManager::BuildViews() {
  eng::Widget& canvas = *services_.canvas.root();
  // Bottom to top: the level's heads-up display, the menu (opaque, over the field), then the
  // popups in the order they can stack, the notices, and the fade over everything.
  levelScreen_ =
      std::make_unique<LevelScreen>(canvas, LevelScreen::Handlers{.onPause = [this] { Pause(); }});
  settingsPanel_ = std::make_unique<SettingsPanel>(services_, services_.settings);
  menu_ = std::make_unique<MenuScreen>(services_, settingsPanel_.get());
  menu_->Build(canvas);
  if (_packsManager) _packsManager->BuildScreen(canvas);  // over the menu, under the popups

  popupLayer_ = canvas.Add<eng::Widget>();
  popupLayer_->name = "Popups";
  popupLayer_->rect = eng::RectTransform::Stretch();
  eng::Widget& layer = *popupLayer_;
  rescue_ = std::make_unique<tripile::RescueOffer>(services_);
  rescue_->Build(layer);
  // The win's grade: the level's seconds left and its time, once the level was won.
  const auto winTime = [this] {
    WinTime t;
    t.won = level && level->Rules().Won();
    if (level) {
      t.secondsLeft = level->Rules().Countdown().SecondsLeft();
      t.levelTime = level->Rules().Countdown().LevelTime();
    }
    return t;
  };
  lost_ = std::make_unique<VictoryPopup>(services_, winTime, false);
  lost_->Build(layer);
  victory_ = std::make_unique<VictoryPopup>(services_, winTime, true);
  victory_->Build(layer);
  pause_ = std::make_unique<PausePopup>(services_);
  pause_->Build(layer);
  lifeWarning_ = std::make_unique<LifeWarningPopup>(services_);
  lifeWarning_->Build(layer);
  addLives_ = std::make_unique<LivesPopup>(services_, LivesPopup::Mode::AddLives);
  addLives_->Build(layer);
  noLives_ = std::make_unique<LivesPopup>(services_, LivesPopup::Mode::NoLives);
  noLives_->Build(layer);
  specialOffer_ = std::make_unique<SpecialOffer>(services_);
  specialOffer_->Build(layer);
  if (settingsPanel_) settingsPanel_->Build(layer);
  shop_ = std::make_unique<ShopPanel>(services_);
  shop_->Build(layer);
  if (_packsManager) {
    _packsManager->BuildInLevelList(*shop_);
    _packsManager->BuildPopups(layer);  // the purchase sheet and the thank-you panel
  }
  // The rewards, the award popup on top of them: it shows what the others give.
  if (questManager) questManager->BuildPanel(layer);
  if (chestManager) chestManager->Build(layer);
  if (dailyReward) dailyReward->Build(layer);
  if (awardManager) awardManager->Build(layer);
  if (adsManager)
    adsManager->BuildNotices(layer, Tr("notice.noads"), Tr("notice.coins"), Tr("notice.nosave"));
  fader_ = std::make_unique<Fader>(services_);
  fader_->Build(canvas);
}

void UIManager::BindHandlers() {
  menu_->coins = [this] { return services_.wallet.Balance(); };
  menu_->livesCount = [this] {
    return _livesManager ? _livesManager->livesText.text : std::string();
  };
  menu_->livesTimer = [this] {
    return _livesManager ? _livesManager->timerDisplay.timerText.text : std::string();
  };
  menu_->onPlay = [this] { FromMenuToGame(); };
  menu_->onShop = [this] { OpenPacksScreen(0); };
  menu_->onNoAds = [this] { OpenPacksScreen(1); };
  menu_->onStarterPack = [this] { OpenPacksScreen(1); };
  if (questManager) {
    menu_->onQuests = [this] { questManager->ShowPanel(); };
    menu_->questsClaimable = [this] { return questManager->AnyClaimable(); };
    // What the level chest hides while it is open: the game's screens (its world too).
    questManager->GameSceneObjects.views = {menu_->root.get(), &levelScreen_->root()};
  }

  victory_->onNext = [this] { FromGameToGame(); };
  victory_->onContinue = [this] { FromGameToMenu(); };
  victory_->onMenu = [this] { FromGameToMenu(); };
  victory_->onDouble = [this] { DoubleMoney(); };
  victory_->onNoThanks = [this] { FromGameToGame(); };
  victory_->onGraded = [this](int stars) {
    if (questManager) questManager->OnLevelWon(stars);
    if (chestManager) chestManager->OnLevelWon(services_.progress.CurrentLevel());
  };
  lost_->onRetry = [this] { OnLostGameReplay(); };
  lost_->onHome = [this] { FromGameToMenu(); };

  rescue_->onClearBar = [this] { ClearBar(); };
  rescue_->onAddTime = [this] { AddTime(); };
  rescue_->onGiveUp = [this] { CheckInfiniteGames(); };

  pause_->onResume = [this] { Resume(); };
  pause_->onRestart = [this] { OpenUseALife(true); };
  pause_->onHome = [this] { OpenUseALife(false); };
  lifeWarning_->onRestart = [this] { OpenPauseButtons(true); };
  lifeWarning_->onHome = [this] { OpenPauseButtons(false); };

  for (LivesPopup* p : {addLives_.get(), noLives_.get()}) {
    p->onBuyOne = [this] { AddLife(); };
    p->onRefill = [this] { Refill(); };
  }
  specialOffer_->onGet = [this] {
    specialOffer_->Hide();
    OpenPacksScreen(0);
  };

  if (auto* rewarded = &services_.ads.Rewarded()) rewarded->onReward = [this] { OnReward(); };
}

void UIManager::Start() {
  const int level = services_.progress.CurrentLevel();
  menu_->SetLevelNumber(level + 1);
  menu_->AnimateProgressRing(level + 1);
  RefreshNoAdsOffer();
  RefreshStarterPackOffer();
  // A balance below 0 (a damaged or edited store) is mended as the game starts.
  services_.wallet.Balance();
  if (boosterManager) boosterManager->RefreshBoosters();

  // The tools' fixed level (--level) opens that level at once, as if play had been pressed.
  if (spawner && spawner->useLevel) {
    StartLevel();
    return;
  }
  if (services_.progress.FirstGameDone()) {
    ShowMenuNow(level + 1);
    return;
  }
  // A player who has not yet won the level with index 1 goes straight into the level.
  keys::Set(services_.store, keys::kLives, 5);
  EnterLevel();
  fader_->SetOpaque();
  fader_->FadeFromBlack();
  if (_livesManager) _livesManager->RefreshLives();
}

void UIManager::Update(float /*dt*/) {
  // Told once each time saving stops (a full disk, a read-only store); the log says so too.
  const bool canSave = services_.store.CanSave();
  if (!canSave && couldSave_ && adsManager) adsManager->ShowNotice(AdsManager::kNoticeCannotSave);
  couldSave_ = canSave;
  levelScreen_->SetLevelText(LevelText());
  levelScreen_->SetCountdownText(CountdownText());
  if (_livesManager) {
    const std::string& next = _livesManager->timerDisplay.timerText.text;
    noLives_->SetCountdown(next);
    addLives_->SetCountdown(next);
  }
}

void UIManager::LateUpdate(float dt) {
  if (menu_->IsShown()) menu_->Update(dt);
  shop_->SetBalance(services_.wallet.Balance());
}

std::string UIManager::LevelText() const {
  return Tr("hud.level", {std::to_string((spawner ? spawner->CurrentLevel() : 0) + 1)});
}

std::string UIManager::CountdownText() const {
  return countdown ? countdown->Text() : std::string();
}

// ---- Moving between the menu and a level --------------------------------------------------

void UIManager::ShowMenuNow(int ringLevel) {
  menu_->Show();
  menuShown_ = true;
  menu_->SetLevelNumber(services_.progress.CurrentLevel() + 1);
  menu_->AnimateProgressRing(ringLevel);
  levelScreen_->Hide();
}

void UIManager::HideLevelPopups() {
  rescue_->Hide();
  lost_->Hide();
  victory_->Hide();
  pause_->Hide();
  lifeWarning_->Hide();
  addLives_->Hide();
}

void UIManager::EnterLevel() {
  menu_->Hide();
  menuShown_ = false;
  if (_packsManager) _packsManager->HideScreen();
  levelScreen_->Show();
  HideLevelPopups();
  // ClearField ends everything the last level started (its victory delay and a held countdown
  // among them) before the next one is built.
  level->ClearField();
  const bool restart = restartNext_;
  restartNext_ = false;
  spawner->SpawnLevel(restart);
  if (boosterManager) boosterManager->RefreshBoosters();
  level->UnblockTouch();
  if (audioManager) audioManager->PlayMusic(services_.random.RangeInt(0, 1));
  if (tutorial) tutorial->StartTutorial();
}

void UIManager::SwitchScreen(bool toGame) {
  fader_->FadeToBlack([this, toGame] {
    fader_->FadeFromBlack();
    if (toGame) {
      EnterLevel();
      return;
    }
    // Leaving for the menu ends the level too: nothing of it runs on behind the menu, and the
    // bar lets go of the objects that went back to their pools.
    HideLevelPopups();
    level->ClearField();
    level->ResetBar();
    if (audioManager) audioManager->StopMusic();
    ShowMenuNow(services_.progress.CurrentLevel());
    if (_livesManager) _livesManager->RefreshLives();
    // The ring has come round after a tenth win: the chest. A daily reward that waited for the
    // menu comes over it.
    if (chestManager && chestManager->IsDue()) OpenLevelChest();
    if (dailyReward) dailyReward->OnMenuShown();
  });
}

void UIManager::StartLevel() { EnterLevel(); }

void UIManager::RestartLevel() {
  restartNext_ = true;
  EnterLevel();
}

bool UIManager::LevelWon() const { return level && level->Rules().Won(); }

bool UIManager::LivesInfinite() const { return _livesManager && _livesManager->IsInfinite(); }

int UIManager::StoredLives() const { return keys::Get(services_.store, keys::kLives); }

void UIManager::FromMenuToGame() {
  if (!LivesInfinite() && StoredLives() <= 0) {
    noLives_->Show();
    return;
  }
  SwitchScreen(true);
  if (audioManager) audioManager->PlaySound(2);
}

void UIManager::FromGameToGame() {
  if (!LivesInfinite()) {
    if (StoredLives() <= 0) {
      noLives_->Show();
      return;
    }
    if (!LevelWon() && _livesManager) _livesManager->UseLife();
  }
  if (adsManager) adsManager->TryShowInterstitial();
  SwitchScreen(true);
}

void UIManager::FromGameToMenu() {
  restartNext_ = false;
  SwitchScreen(false);
  menu_->SetLevelNumber(services_.progress.CurrentLevel() + 1);
  if (services_.progress.CurrentLevel() == 2 && !specialOfferShown) {
    specialOfferShown = true;
    specialOffer_->Show();
  }
  // A won level is left for free; the win goes with its level (the field is cleared behind the
  // fade), so it never stands for the next level left.
  if (!LivesInfinite() && !LevelWon() && _livesManager) _livesManager->UseLife();
  if (adsManager) adsManager->TryShowInterstitial();
}

void UIManager::OnLostGameReplay() {
  if (StoredLives() < 2) {
    addLives_->Show();
    return;
  }
  restartNext_ = true;
  FromGameToGame();
}

void UIManager::OpenUseALife(bool toGame) {
  if (!LivesInfinite()) {
    lifeWarning_->Show();
    return;
  }
  pause_->Hide();
  if (toGame) {
    restartNext_ = true;
    FromGameToGame();
  } else {
    FromGameToMenu();
  }
}

void UIManager::OpenPauseButtons(bool toGame) {
  if (StoredLives() < 2 && toGame) {
    addLives_->Show();
    return;
  }
  lifeWarning_->Hide();
  pause_->Hide();
  if (toGame) {
    restartNext_ = true;
    FromGameToGame();
  } else {
    FromGameToMenu();
  }
}

// ---- The end of a level -----------------------------------------------------------------

void UIManager::ShowVictory() { levelScope->Start(*this, VictoryDelayRoutine()); }

eng::Routine UIManager::VictoryDelayRoutine() {
  co_await eng::Wait{kVictoryDelay};
  if (audioManager) audioManager->PlaySound(0);
  victory_->Show();
}

void UIManager::ShowRescueOffer(int offer) { rescue_->Show(offer); }

void UIManager::CheckInfiniteGames() {
  // The rescue was given up: the level is lost.
  if (questManager) questManager->ProgressLoseLevels(1);
  lost_->SetLoseText(LivesInfinite());
  lost_->Show();
}

// ---- Paid with coins --------------------------------------------------------------------

bool UIManager::Pay(int price) {
  if (!services_.wallet.Spend(price)) {
    shop_->Show();
    return false;
  }
  return true;
}

void UIManager::ReportPaid(events::PaidOperation operation) {
  services_.events.Raise(events::OperationPaid{operation, services_.progress.CurrentLevel()});
}

void UIManager::AddTime() {
  if (!Pay(kRescuePrice)) return;
  level->AddExtraTime();
  ReportPaid(events::PaidOperation::kAddTime);
  rescue_->Hide();
}

void UIManager::ClearBar() {
  if (!Pay(kRescuePrice)) return;
  level->StartClearBar();
  rescue_->Hide();
  ReportPaid(events::PaidOperation::kClearBar);
}

void UIManager::GrantOneLife() {
  noLives_->Hide();
  if (_livesManager) _livesManager->AddLife();
}

void UIManager::AddLife() {
  if (!Pay(kLifePrice)) return;
  ReportPaid(events::PaidOperation::kOneLife);
  GrantOneLife();
  // The replay that was refused for lack of lives can be pressed again now.
  addLives_->Hide();
}

void UIManager::Refill() {
  if (!Pay(kRefillPrice)) return;
  ReportPaid(events::PaidOperation::kRefill);
  for (int i = 0; i < kRefillLives; ++i) GrantOneLife();
  addLives_->Hide();
}

// ---- Rewarded ads -------------------------------------------------------------------------

bool UIManager::OfferRewardedAd(int reward) {
  pendingReward = reward;
  eng::RewardedAdUnit& unit = services_.ads.Rewarded();
  if (!unit.IsReady()) {
    if (adsManager) adsManager->ShowNotice(AdsManager::kNoticeNoAds);
    return false;
  }
  unit.Present();
  if (adsManager) adsManager->OnRewardedShown();
  return true;
}

void UIManager::WatchAdForCoins() { OfferRewardedAd(1); }
void UIManager::DoubleMoney() { OfferRewardedAd(2); }
// The free pack's cooldown starts when its ad is presented, not when it pays.
void UIManager::FreePack() {
  if (OfferRewardedAd(3) && _packsManager) _packsManager->StartPackCooldown(0);
}

void UIManager::OpenPacksScreen(int part) {
  if (!_packsManager) {
    shop_->Show();
    return;
  }
  _packsManager->ShowScreen();
  if (part == 1)
    _packsManager->OpenStarter();
  else if (part == 2)
    _packsManager->OpenRearded();
  else
    _packsManager->OpenShop();
}

void UIManager::OnReward() {
  switch (pendingReward) {
    case 1:
      services_.wallet.Credit(kAdCoins);
      break;
    case 2:
      victory_->DoubleMoney();
      break;
    case 3:
      if (_shopManager) _shopManager->GrantFreeReward();
      break;
    default:
      break;
  }
}

void UIManager::OpenLevelChest() {
  if (chestManager) chestManager->Open();
}

// ---- The menu's offers and the level HUD ------------------------------------------------

void UIManager::RefreshNoAdsOffer() { menu_->RefreshNoAdsOffer(); }
void UIManager::RefreshStarterPackOffer() { menu_->RefreshStarterPackOffer(); }

void UIManager::SetCurrentLevel(int level) {
  services_.progress.SetCurrentLevel(level);
  menu_->SetLevelNumber(level + 1);
  menu_->AnimateProgressRing(level + 1);
  RefreshNoAdsOffer();
  RefreshStarterPackOffer();
}

void UIManager::SetPauseButtonVisible(bool visible) {
  if (levelScreen_) levelScreen_->SetPauseButtonVisible(visible);
}

void UIManager::Pause() {
  if (PauseShown() || VictoryShown() || RescueShown() || LostShown()) return;
  // A won level waits the victory's delay for its popup: a pause then would let the player go
  // home with the win never graded, its coins and its quest count lost.
  if (LevelWon()) return;
  level->HoldCountdown();
  pause_->Show();
}

void UIManager::Resume() {
  pause_->Hide();
  lifeWarning_->Hide();
  level->ReleaseCountdown();
}

// ---- What is on screen ------------------------------------------------------------------

bool UIManager::MenuShown() const { return menuShown_; }
bool UIManager::IsFading() const {
  return fader_ && (fader_->IsFading() || fader_->Alpha() > 0.0f);
}
bool UIManager::VictoryShown() const { return victory_ && victory_->IsShown(); }
bool UIManager::LostShown() const { return lost_ && lost_->IsShown(); }
bool UIManager::RescueShown() const { return rescue_ && rescue_->IsShown(); }
bool UIManager::PauseShown() const { return pause_ && pause_->IsShown(); }
bool UIManager::ShopShown() const { return shop_ && shop_->IsShown(); }
int UIManager::RescueOffer() const { return RescueShown() ? rescue_->Offer() : -1; }

std::string UIManager::ScreenName() const {
  if (menuShown_ && _packsManager && _packsManager->ScreenShown()) return "packs";
  return menuShown_ ? "menu" : "level";
}

std::vector<std::string> UIManager::OpenPopups() const {
  std::vector<std::string> open;
  if (!popupLayer_) return open;
  for (const auto& w : popupLayer_->children())
    if (w->active && w->blocksPointer) open.push_back(w->name);
  return open;
}

std::shared_ptr<eng::Button> UIManager::PauseButton() const {
  return levelScreen_ ? levelScreen_->pauseButton() : nullptr;
}

}  // namespace tripile
