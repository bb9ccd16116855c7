#pragma once
// The quests: one list for the whole run, fed by play (a level won, a three-star win, a level
// lost, coins spent), each kind of progress routed to every quest of that kind in list order, so
// two quests of one kind advance together. Progress is saved whenever it changes and loaded at
// start. The manager also holds the game scene's objects as one switch (`GameSceneObjects`),
// which the level chest hides while it is open.
//
// What feeds it: the screen flow (UIManager) calls OnLevelWon when the victory popup grades a
// win and ProgressLoseLevels(1) when a failed level is given up; every coin payment goes through
// the Wallet (game/state/wallet.h), whose CoinsSpent it hears.
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/events/event_channel.h"
#include "game/rewards/quest_item.h"
#include "game/rewards/scene_visibility.h"

namespace eng {
class Container;
class Widget;
}  // namespace eng

namespace tripile {

class AwardManager;
class BoosterManager;
class QuestsPanel;
struct Services;

class QuestManager : public eng::Behaviour {
 public:
  explicit QuestManager(Services& services);
  ~QuestManager() override;
  void Inject(const eng::Container& c);
  // Makes the quests of the list.
  void Awake() override;
  // Loads every quest's progress. Nothing else: progress comes only from play.
  void Start() override;

  AwardManager* awardManager = nullptr;
  BoosterManager* boosterManager = nullptr;

  SceneVisibility GameSceneObjects;
  std::vector<std::unique_ptr<QuestItem>> questItems;

  void ProgressCompleteLevels(int amount);
  void ProgressThreeStarLevels(int amount);
  void ProgressLoseLevels(int amount);
  void ProgressSpendCoins(int amount);
  void SetGameSceneObjectsVisible(bool visible);

  // A level won, graded with `stars` (1 to 3): one more won level, and with three stars one
  // more three-star level.
  void OnLevelWon(int stars);

  // A quest added to the list (the list's own, or a test's); its card comes with the panel, so
  // add before BuildPanel for it to have one.
  QuestItem& AddQuest(QuestType type, std::string name, std::vector<int> ladder);
  QuestItem* Find(QuestType type) const;
  bool AnyClaimable() const;

  // The quests panel under `layer` (the screen flow's popups), hidden; one card per quest.
  void BuildPanel(eng::Widget& layer);
  void ShowPanel();
  void HidePanel();
  bool PanelShown() const;
  QuestsPanel* panel() const { return panel_.get(); }

 private:
  void Progress(QuestType type, int amount);

  Services& services_;
  std::unique_ptr<QuestsPanel> panel_;
  Subscription coinsSpent_;
};

}  // namespace tripile
