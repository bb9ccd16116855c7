#pragma once
// The four booster buttons of the level screen (Magnet, Undo, Mix, Freeze) and their uses: a
// press spends one booster at the button, then, when it was spent, moves the booster
// introduction on if it was this booster's turn, reports the use with its running count, and
// carries out the effect (the field's effects are the level controller's; the freeze, which
// stops the countdown for 10 s under a frosty tint, is carried out here).
#include <array>
#include <memory>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/collect/booster.h"

namespace eng {
class Container;
class UiImage;
}  // namespace eng

namespace tripile {

class LevelController;
class Tutorial;
class AudioManager;
class UIManager;
class LevelScope;
struct Services;

class BoosterManager : public eng::Behaviour {
 public:
  static constexpr float kFreezeSeconds = 10.0f;
  static constexpr float kFreezeFade = 0.5f;
  static constexpr float kFreezeAlpha = 0.5f;
  // The level (counted from 1) from which each booster can be used: each is open on the level
  // of its introduction (level indexes 1, 4, 9 and 14).
  static constexpr std::array<int, 4> kLevelToOpen{2, 5, 10, 15};

  explicit BoosterManager(Services& services);
  ~BoosterManager() override;
  void Inject(const eng::Container& c);
  // Makes the four buttons in the level screen's booster row (the screens exist by now).
  void Start() override;

  LevelController* level = nullptr;
  Tutorial* tutorial = nullptr;
  AudioManager* audioManager = nullptr;
  UIManager* uiManager = nullptr;
  LevelScope* levelScope = nullptr;

  // In the order Magnet, Undo, Mix, Freeze; the tutorial picks one by its index.
  std::array<std::unique_ptr<Booster>, 4> boosters;
  std::shared_ptr<eng::UiImage> freezeImage;

  void RefreshBoosters();
  // The stock badges follow the stored stocks, after every update and routine of the frame.
  void LateUpdate(float dt) override;
  void AllowOnlyBooster(int index);
  void AllowAllBoosters();
  void UseMagnet() { Use(BoosterType::Magnet); }
  void UseUndo() { Use(BoosterType::Undo); }
  void UseMix() { Use(BoosterType::Mix); }
  void UseFreeze() { Use(BoosterType::Freeze); }
  eng::Routine FreezeRoutine();

  // Freezes under way now (a second press while one runs adds one).
  int RunningFreezes() const;

 private:
  void Use(BoosterType type);
  void CarryOut(BoosterType type);
  void FadeFreezeImage(float alpha);
  Services& services_;
};

}  // namespace tripile
