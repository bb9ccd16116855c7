#include "game/collect/booster_manager.h"

#include <cstdint>

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/store/key_value_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "game/data/store_keys.h"
#include "game/play/level_scope.h"
#include "game/level/level_controller.h"
#include "game/scene/services.h"
#include "game/shell/audio_manager.h"
#include "game/shell/screens/level_screen.h"
#include "game/shell/sound_bank.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"
#include "game/state/booster_stock.h"
#include "game/state/progress.h"

namespace tripile {
namespace {

// By booster index: the sound of a use (-1: none).
constexpr int kUseSounds[] = {-1, sound::kUndo, -1, sound::kFreeze};

}  // namespace

BoosterManager::BoosterManager(Services& services) : services_(services) {
  // The buttons read (and on a first start grant) their stock when they are made.
  for (int i = 0; i < 4; ++i)
    boosters[static_cast<std::size_t>(i)] = std::make_unique<Booster>(
        services_, static_cast<BoosterType>(i + 1), kLevelToOpen[static_cast<std::size_t>(i)]);
}

BoosterManager::~BoosterManager() {
  for (auto& b : boosters)
    if (b && b->button && b->button->parent()) b->button->parent()->RemoveChild(*b->button);
}

void BoosterManager::Inject(const eng::Container& c) {
  level = c.Resolve<LevelController>();
  tutorial = c.Resolve<Tutorial>();
  audioManager = c.Resolve<AudioManager>();
  uiManager = c.Resolve<UIManager>();
  levelScope = c.Resolve<LevelScope>();
  // A freeze belongs to its level: leaving the level ends it and clears the frost at once.
  if (levelScope)
    levelScope->AtEnd([this] {
      if (freezeImage) {
        eng::Color c = freezeImage->color();
        c.a = 0.0f;
        freezeImage->SetColor(c);
      }
    });
}

void BoosterManager::Start() {
  if (!uiManager) return;
  LevelScreen& screen = uiManager->levelScreen();
  freezeImage = screen.freezeOverlay();
  const std::function<void()> uses[] = {[this] { UseMagnet(); }, [this] { UseUndo(); },
                                        [this] { UseMix(); }, [this] { UseFreeze(); }};
  for (int i = 0; i < 4; ++i)
    boosters[static_cast<std::size_t>(i)]->Build(*screen.boosterRow(), LevelScreen::BoosterSlot(i),
                                                 uses[i]);
}

int BoosterManager::RunningFreezes() const { return level ? level->Rules().RunningFreezes() : 0; }

void BoosterManager::RefreshBoosters() {
  for (auto& b : boosters) b->RefreshView();
}

void BoosterManager::LateUpdate(float /*dt*/) {
  for (auto& b : boosters) b->ShowStoredStock();
}

void BoosterManager::AllowOnlyBooster(int index) {
  for (auto& b : boosters) b->usable = false;
  if (index >= 0 && index < 4) boosters[static_cast<std::size_t>(index)]->usable = true;
}

void BoosterManager::AllowAllBoosters() {
  for (auto& b : boosters) b->usable = true;
}

void BoosterManager::Use(BoosterType type) {
  const int index = BoosterIndex(type);
  Booster& button = *boosters[static_cast<std::size_t>(index)];
  if (!button.SpendOne()) return;

  // The introduction of this booster is done with its first use; only the introduction's own
  // block of the field is lifted (a use on another level must not let taps through a full bar).
  const bool introduced = services_.progress.IntroductionsDone() == index;
  if (introduced) {
    services_.progress.SetIntroductionsDone(index + 1);
    AllowAllBoosters();
  }
  if (level) level->BoosterUsed(introduced);
  if (tutorial) {
    tutorial->HideTutorial();
    tutorial->activeTutorial = false;
  }

  const int sound = kUseSounds[static_cast<std::size_t>(index)];
  if (sound >= 0 && audioManager) audioManager->PlaySound(sound);
  services_.events.Raise(events::BoosterUsed{type, services_.boosters.CountUse(type)});
  CarryOut(type);
}

void BoosterManager::CarryOut(BoosterType type) {
  switch (type) {
    case BoosterType::Magnet:
      if (level) level->UseMagnet();
      break;
    case BoosterType::Undo:
      if (level) level->UndoLastMove();
      break;
    case BoosterType::Mix:
      if (level) level->Mix();
      break;
    case BoosterType::Freeze:
      if (levelScope) levelScope->Start(*this, FreezeRoutine());
      break;
    case BoosterType::None:
      break;
  }
}

void BoosterManager::FadeFreezeImage(float alpha) {
  if (!freezeImage) return;
  std::weak_ptr<eng::UiImage> weak = freezeImage;
  eng::Color target = freezeImage->color();
  target.a = alpha;
  eng::UiImage* image = freezeImage.get();
  levelScope->Track(services_.world.tweens.Colour(
      weak, [image] { return image->color(); }, [image](eng::Color c) { image->SetColor(c); },
      target, kFreezeFade));
}

eng::Routine BoosterManager::FreezeRoutine() {
  if (!level) co_return;
  const auto frost = [this](bool on) { FadeFreezeImage(on ? kFreezeAlpha : 0.0f); };
  level->BeginFreeze(frost);
  co_await eng::Wait{kFreezeSeconds};
  // The last freeze's end takes the frost away and lets the countdown run on while the level is
  // still being played (a second freeze pressed meanwhile keeps both until its own end).
  level->EndFreeze(frost);
}

}  // namespace tripile
