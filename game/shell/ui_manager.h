#pragma once
// The screen flow: the start-up choice between the menu and the first level, every move between
// the menu and a level (the life check, the life charge, the interstitial pacing) behind a fade
// through black, the victory and the rescue after a level, the rescues and lives paid with
// coins, the rewarded-ad offers and their reward, and the coin balance on screen.
//
// The screens and popups are views of their own (game/shell/screens/, game/shell/popups/); this
// class builds them in their stacking order, binds their buttons to the operations below and
// keeps the flow. Most operations have no caller in the game logic: they are button handlers.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"

namespace eng {
class Container;
class Button;
class Widget;
}  // namespace eng

namespace tripile {

class LevelController;
class Spawner;
class CountdownPresenter;
class Tutorial;
class AudioManager;
class LevelScope;
class LivesManager;
class AdsManager;
class BoosterManager;
class LevelScreen;
class MenuScreen;
class Fader;
class VictoryPopup;
class RescueOffer;
class PausePopup;
class LifeWarningPopup;
class LivesPopup;
class ShopPanel;
class SpecialOffer;
class SettingsPanel;
class QuestManager;
class AwardManager;
class DailyReward;
class ChestManager;
class PacksManager;
class ShopManager;
struct Services;

class UIManager : public eng::Behaviour {
 public:
  // Coins of the paid operations.
  static constexpr int kRescuePrice = 100;
  static constexpr int kLifePrice = 100;
  static constexpr int kRefillPrice = 400;
  static constexpr int kRefillLives = 5;
  static constexpr int kAdCoins = 50;
  static constexpr float kVictoryDelay = 2.0f;

  explicit UIManager(Services& services);
  ~UIManager() override;
  void Inject(const eng::Container& c);

  LevelController* level = nullptr;
  Spawner* spawner = nullptr;
  CountdownPresenter* countdown = nullptr;
  Tutorial* tutorial = nullptr;
  AudioManager* audioManager = nullptr;
  LevelScope* levelScope = nullptr;
  LivesManager* _livesManager = nullptr;
  AdsManager* adsManager = nullptr;
  BoosterManager* boosterManager = nullptr;
  // The rewards: quests, the award popup, the daily reward and the level chest.
  QuestManager* questManager = nullptr;
  AwardManager* awardManager = nullptr;
  DailyReward* dailyReward = nullptr;
  ChestManager* chestManager = nullptr;
  PacksManager* _packsManager = nullptr;
  ShopManager* _shopManager = nullptr;

  // Run state: the special offer was shown in this run; what the next reward of the rewarded ad
  // grants (1 = 50 coins, 2 = the victory coins doubled, 3 = the free pack).
  bool specialOfferShown = false;
  int pendingReward = 0;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  // The balances on screen (the menu's coins and lives, the shop's balance) follow their sources
  // here, after every update and routine of the frame: a grant made anywhere in a frame shows in
  // that frame.
  void LateUpdate(float dt) override;

  // Called by other managers.
  void ShowVictory();
  void ShowRescueOffer(int offer);
  void RefreshNoAdsOffer();
  void RefreshStarterPackOffer();
  void SetCurrentLevel(int level);
  void SetPauseButtonVisible(bool visible);

  // Bound to controls or to the rewarded ad.
  void FromMenuToGame();
  void FromGameToGame();
  void FromGameToMenu();
  void OnLostGameReplay();
  void OpenUseALife(bool toGame);
  void OpenPauseButtons(bool toGame);
  void CheckInfiniteGames();
  void AddTime();
  void ClearBar();
  void AddLife();
  void Refill();
  void WatchAdForCoins();
  void DoubleMoney();
  void FreePack();
  void OnReward();
  // The chest scene over the game (the chest manager runs it).
  void OpenLevelChest();
  // The packs screen over the menu, scrolled to a part of its list: 0 the coins and boosters,
  // 1 the special offers, 2 the free rewards. Without the packs, the coin shop panel opens.
  void OpenPacksScreen(int part);
  void Pause();
  void Resume();

  // The tools' way into a level (--level, the benchmarks): the level screen at once, the current
  // level built, no life charged, no fade.
  void StartLevel();
  // The same with the restart flag set (the level's analytics say "Level_Restart").
  void RestartLevel();

  // What is on screen, for tests, tools and the autoplayer.
  bool MenuShown() const;
  bool VictoryShown() const;
  bool LostShown() const;
  bool RescueShown() const;
  bool PauseShown() const;
  bool ShopShown() const;
  int RescueOffer() const;
  // The fade through black is under way (taps are blocked while it is dark).
  bool IsFading() const;
  // "menu" or "level".
  std::string ScreenName() const;
  // The names of the popups and panels open now, bottom first.
  std::vector<std::string> OpenPopups() const;
  std::shared_ptr<eng::Button> PauseButton() const;
  std::string LevelText() const;
  std::string CountdownText() const;

  LevelScreen& levelScreen() const { return *levelScreen_; }
  MenuScreen& menu() const { return *menu_; }
  VictoryPopup& victoryPopup() const { return *victory_; }
  VictoryPopup& lostPopup() const { return *lost_; }
  // The layer of the popups, for panels of their own (the testers' panel).
  eng::Widget& popupLayer() const { return *popupLayer_; }

 private:
  eng::Routine VictoryDelayRoutine();
  void BuildViews();
  void BindHandlers();
  void SwitchScreen(bool toGame);
  void EnterLevel();
  void ShowMenuNow(int ringLevel);
  void HideLevelPopups();
  // Takes `price` coins; with fewer the coin shop opens and nothing is taken.
  bool Pay(int price);
  void ReportPaid(events::PaidOperation operation);
  void GrantOneLife();
  // Whether the ad was presented.
  bool OfferRewardedAd(int reward);
  // The level being played was won (until it is left).
  bool LevelWon() const;
  bool LivesInfinite() const;
  int StoredLives() const;

  Services& services_;
  std::shared_ptr<eng::Widget> popupLayer_;
  std::unique_ptr<LevelScreen> levelScreen_;
  std::unique_ptr<MenuScreen> menu_;
  std::unique_ptr<tripile::RescueOffer> rescue_;
  std::unique_ptr<VictoryPopup> lost_;
  std::unique_ptr<VictoryPopup> victory_;
  std::unique_ptr<PausePopup> pause_;
  std::unique_ptr<LifeWarningPopup> lifeWarning_;
  std::unique_ptr<LivesPopup> addLives_;
  std::unique_ptr<LivesPopup> noLives_;
  std::unique_ptr<SpecialOffer> specialOffer_;
  std::unique_ptr<SettingsPanel> settingsPanel_;
  std::unique_ptr<ShopPanel> shop_;
  std::unique_ptr<Fader> fader_;
  bool menuShown_ = false;
  // The next level built is a restart of the one left (its analytics say "Level_Restart").
  bool restartNext_ = false;
  std::vector<Subscription> subscriptions_;
  // Whether the store could save at the last update: the notice shows when that stops.
  bool couldSave_ = true;
};

}  // namespace tripile
