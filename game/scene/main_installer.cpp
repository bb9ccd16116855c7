#include "game/scene/main_installer.h"

#include "engine/app/container.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/collect/booster_manager.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/level/level_controller.h"
#include "game/level/pointer_input.h"
#include "game/level/spawner.h"
#include "game/play/level_scope.h"
#include "game/play/object_pooler.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/packs_manager.h"
#include "game/rewards/shop_manager.h"
#include "game/scene/camera_rig.h"
#include "game/scene/manager_registry.h"
#include "engine/ads/ad_service.h"
#include "engine/app/world.h"
#include "game/scene/services.h"
#include "game/shell/ads_manager.h"
#include "game/shell/analytics_startup.h"
#include "game/shell/audio_manager.h"
#include "game/shell/lives_manager.h"
#include "game/shell/popups/dev_panel.h"
#include "game/shell/timer_display.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"

namespace tripile {

void MainInstaller::RegisterManagers(ManagerRegistry& r, Services& services) const {
  using F = FramePhase;
  using S = StartStage;
  // The standing parts of the scene, on their own objects.
  if (_pooler) r.Attach(*_pooler, S::kFoundation);
  if (_sheetHolder) r.Attach(*_sheetHolder, S::kFoundation);
  if (_cameraRigBehaviour) r.Attach(*_cameraRigBehaviour, S::kWorld);

  // The managers, one line each, in binding order; each takes in its constructor what it uses,
  // so what it uses stands on an earlier line.
  auto* audio = &r.Add<AudioManager>(F::kShell, S::kManagers);
  r.Add<UIManager>(F::kShell, S::kScreenFlow);  // its start builds the first level
  // The level: its presenters, the controller that owns its rules, the pointer's picks and the
  // spawner that builds it.
  auto& countdown = r.Add<CountdownPresenter>(F::kCollect, S::kManagers, *_levelScope);
  auto& bar = r.Add<BarPresenter>(F::kCollect, S::kManagers, services, *_levelScope);
  auto& boxes = r.Add<BoxesManager>(F::kCollect, S::kManagers, services, *_levelScope, *_pooler);
  auto& level = r.Add<LevelController>(F::kLevel, S::kWorld,  // its start fits the camera
                                       services, *_levelScope, bar, boxes, countdown, audio,
                                       _mainCamera, _cameraRig);
  auto& pointer =
      r.Add<PointerInput>(F::kInput, S::kManagers, services, *_levelScope, level, _mainCamera);
  r.Add<Spawner>(F::kLevel, S::kManagers, services, level, boxes, pointer, *_pooler, _sheetHolder);
  r.Add<Tutorial>(F::kShell, S::kManagers);
  r.Add<BoosterManager>(F::kShell, S::kManagers);  // its start makes the level screen's buttons
  auto& display = r.Add<TimerDisplay>(F::kShell, S::kManagers, services.store);
  r.Add<LivesManager>(F::kShell, S::kManagers, services.store, services.deviceClock, display);
  r.Add<AdsManager>(F::kShell, S::kManagers, services.store, services.world.tweens,
                    &services.ads.Interstitial(), services.events);
  r.Add<AnalyticsStartup>(F::kShell, S::kManagers, services.paramAnalytics);
  r.Add<QuestManager>(F::kShell, S::kManagers);
  r.Add<AwardManager>(F::kShell, S::kManagers);
  r.Add<DailyReward>(F::kShell, S::kManagers);  // its start runs the daily check 0.5 s later
  r.Add<ChestManager>(F::kShell, S::kManagers);
  r.Add<PacksManager>(F::kShell, S::kManagers);  // the screen flow builds its views
  r.Add<ShopManager>(F::kShell, S::kManagers);
  r.Add<DevPanel>(F::kShell, S::kScreenFlow);  // after the screen flow, over what it opened
}

void MainInstaller::BindSceneManagers(eng::Container& c, const ManagerRegistry& r) const {
  if (_mainCamera) c.BindId<eng::Camera>("mainCamera", *_mainCamera);
  if (_levelScope) c.Bind(*_levelScope);
  if (_cameraRig) c.BindId<eng::SceneObject>("cameraRig", *_cameraRig);
  r.BindAll(c);
}

}  // namespace tripile
