/*
 * Puts class-wide state back to its fresh values by calling each owner in turn. The function holds
 * no list of variables: each class resets its own statics, and the notes beside the calls name
 * what is covered. Statics outlive the objects of a session, so an owner missing from this list
 * would carry its old values into the next one.
 */
#include "game/scene/shared_state.h"

#include "game/collect/booster.h"
#include "game/collect/bottom_cells.h"
#include "game/play/object_pooler.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "game/play/spawner.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/packs_manager.h"
#include "game/shell/ads_manager.h"
#include "game/shell/settings.h"
#include "game/shell/texts.h"
#include "game/shell/ui_manager.h"

namespace tripile {

void ResetSharedState() {
  UIManager::ResetShared();           // moneyAmount
  Settings::ResetShared();            // isMusicEnabled, isSoundsEnabled
  AdsManager::ResetShared();          // timer, rewShowed
  Spawner::ResetShared();             // LevelRestart
  BottomCells::ResetShared();         // currentCoroutine
  Booster::ResetShared();             // UseBooseter
  ObjectPooler::ResetShared();        // Instance
  GoogleSheetsLoader::ResetShared();  // Instance
  QuestManager::ResetShared();        // Instance
  AwardManager::ResetShared();        // Instance
  DailyReward::ResetShared();         // Instance
  PacksManager::ResetShared();        // Instance
  // A free function, since this state belongs to no class.
  ResetLanguage();                    // the texts' language group
}

}  // namespace tripile
