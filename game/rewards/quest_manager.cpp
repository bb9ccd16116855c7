/*
 * Owns the quests and their panel, and turns game events into quest progress. Inject must run
 * before Awake, because AddQuest hands the two manager pointers to each item as it is made; Start
 * then loads the saved counts into those items. Wins, losses and coin payments all pass through
 * Progress, which picks the quests by kind. BuildPanel gives a card to the quests present at that
 * moment.
 */
#include "game/rewards/quest_manager.h"

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "game/collect/booster_manager.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/quest_list.h"
#include "game/events/game_events.h"
#include "game/scene/services.h"
#include "game/shell/popups/quests_panel.h"
#include "game/shell/texts.h"

namespace tripile {

QuestManager::QuestManager(Services& services) : services_(services) {
  // Without the scene pointer, SetVisible would switch only the listed views and leave the scene's
  // meshes drawn.
  GameSceneObjects.scene = &services_.world.scene;
  coinsSpent_ = services_.events.Subscribe<events::CoinsSpent>(
      [this](const events::CoinsSpent& e) { ProgressSpendCoins(e.amount); });
}

QuestManager::~QuestManager() {
  // The cards' tweens end with the items, before the panel's widgets go.
  questItems.clear();
  panel_.reset();
}

void QuestManager::Inject(const eng::Container& c) {
  awardManager = c.Resolve<AwardManager>();
  boosterManager = c.Resolve<BoosterManager>();
}

void QuestManager::Awake() {
  for (const QuestDef& def : QuestList()) AddQuest(def.type, Tr(def.nameKey), def.ladder);
}

// Runs after Awake, since LoadProgress needs the kind for its keys and the ladder to check the
// index. A quest added later is not loaded here.
void QuestManager::Start() {
  for (auto& q : questItems) q->LoadProgress();
}

// The items are held by pointer, so the returned reference stays valid when the vector grows.
QuestItem& QuestManager::AddQuest(QuestType type, std::string name, std::vector<int> ladder) {
  auto q = std::make_unique<QuestItem>(services_, awardManager, boosterManager);
  q->questType = type;
  q->questName = std::move(name);
  q->targetProgress = std::move(ladder);
  questItems.push_back(std::move(q));
  return *questItems.back();
}

// Gives the first quest of the kind in list order, or null if there is none.
QuestItem* QuestManager::Find(QuestType type) const {
  for (const auto& q : questItems)
    if (q->questType == type) return q.get();
  return nullptr;
}

// Claimable reads the claim button, so a quest without one does not count here even when its
// target is reached.
bool QuestManager::AnyClaimable() const {
  for (const auto& q : questItems)
    if (q->Claimable()) return true;
  return false;
}

void QuestManager::Progress(QuestType type, int amount) {
  for (auto& q : questItems)
    if (q->questType == type) q->AddProgress(amount);
}

void QuestManager::ProgressCompleteLevels(int amount) {
  Progress(QuestType::CompleteLevels, amount);
}
void QuestManager::ProgressThreeStarLevels(int amount) {
  Progress(QuestType::CompleteThreeStarLevels, amount);
}
void QuestManager::ProgressLoseLevels(int amount) { Progress(QuestType::LoseLevels, amount); }
void QuestManager::ProgressSpendCoins(int amount) { Progress(QuestType::SpendCoins, amount); }

void QuestManager::OnLevelWon(int stars) {
  ProgressCompleteLevels(1);
  if (stars >= 3) ProgressThreeStarLevels(1);
}

void QuestManager::SetGameSceneObjectsVisible(bool visible) {
  GameSceneObjects.SetVisible(visible);
}

// ShowPanel and HidePanel do nothing, and PanelShown is false, until this has run.
void QuestManager::BuildPanel(eng::Widget& layer) {
  panel_ = std::make_unique<QuestsPanel>(services_);
  panel_->Build(layer);
  for (auto& q : questItems) panel_->AddCard(*q);
}

void QuestManager::ShowPanel() {
  if (panel_) panel_->Show();
}

void QuestManager::HidePanel() {
  if (panel_) panel_->Hide();
}

bool QuestManager::PanelShown() const { return panel_ && panel_->IsShown(); }

}  // namespace tripile
