#include "game/level/spawner.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_escape.h"
#include "game/collect/boxes_manager.h"
#include "game/events/event_channel.h"
#include "game/events/game_events.h"
#include "game/level/level_controller.h"
#include "game/level/pointer_input.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/play/sheet/google_sheet_loader.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "game/scene/services.h"
#include "game/state/progress.h"

namespace tripile {

Spawner::Spawner(Services& services, LevelController& level, BoxesManager& boxes,
                 PointerInput& pointer, ObjectPooler& pooler, const GoogleSheetsLoader* sheet)
    : services_(services),
      level_(level),
      boxes_(boxes),
      pointer_(pointer),
      pooler_(pooler),
      sheet_(sheet) {}

void Spawner::Awake() {
  if (!useLevel) return;
  currentLevel_ = fixedLevel;
  // The fixed-level switch: start at the chosen level, past the first-game and tutorial flow.
  services_.progress.SetCurrentLevel(fixedLevel);
  services_.progress.MarkFirstGameDone();
  services_.progress.MarkTutorialDone();
}

void Spawner::Start() { services_.world.targetFrameRate = 60; }

int Spawner::TimeSourceIndex(int level) {
  if (level <= 19) return level < 0 ? 0 : level;
  return (level - 20) % 6 + 20;
}

bool Spawner::IsBuildable(const std::vector<LevelObjectData>& entries, bool tutorial,
                          std::string* why) const {
  std::map<std::string, int> perType;
  int total = 0;
  int types = 0;
  for (const auto& e : entries) {
    if (e.objectType.empty() || e.objectAmount <= 0) continue;
    if (!pooler_.HasPool(e.objectType)) continue;
    const int placed = (!tutorial && e.objectAmount == 3) ? 6 : e.objectAmount;
    if (perType.count(e.objectType)) {
      if (why) *why = "type " + eng::EscapeAndShorten(e.objectType) + " appears twice";
      return false;
    }
    perType[e.objectType] = placed;
    total += placed;
    ++types;
    if (placed > ObjectPooler::kPoolSize) {
      if (why)
        *why = "it needs " + std::to_string(placed) + " objects of " +
               eng::EscapeAndShorten(e.objectType) + " and a pool holds " +
               std::to_string(ObjectPooler::kPoolSize);
      return false;
    }
  }
  const int maxTypes = boxes_.MostBoxes();
  if (types < 3 || types > maxTypes) {
    if (why) *why = "it has " + std::to_string(types) + " usable object types";
    return false;
  }
  if (tutorial && total > static_cast<int>(tutorPoints.size())) {
    if (why)
      *why = "it has " + std::to_string(total) + " objects and the first level has " +
             std::to_string(tutorPoints.size()) + " places";
    return false;
  }
  return true;
}

GoogleSheetLoader* Spawner::DownloadedSheet() const {
  if (useLevel) return nullptr;
  return sheet_ && sheet_->downloadCompleted ? sheet_->Loader : nullptr;
}

std::vector<LevelObjectData> Spawner::ChooseEntries(int level) {
  const bool tutorial = level == 0;
  GoogleSheetLoader* const sheet = DownloadedSheet();
  const int builtInCount = static_cast<int>(builtInLevels.size());

  int index = level;
  if (level >= kPlayedLevels) index = services_.random.RangeInt(kRandomFirst, kRandomLast);
  if (useLevel) index = level;

  entriesSource_ = "built-in";
  if (sheet) {
    const auto& levels = sheet->levels;
    if (index >= 0 && index < static_cast<int>(levels.size())) {
      std::string why;
      if (IsBuildable(levels[static_cast<std::size_t>(index)].objects, tutorial, &why)) {
        entriesSource_ = "downloaded";
        return levels[static_cast<std::size_t>(index)].objects;
      }
      sheet->WarnOfLevelFault(fmt::format(
          "Downloaded level {} is refused: {}; the built-in level is used", index, why));
    } else {
      sheet->WarnOfLevelFault(
          fmt::format("The downloaded sheet has no level {}; the built-in level is used", index));
    }
  }
  if (index < 0 || index >= builtInCount) {
    if (builtInCount == 0) return {};
    eng::log::Warning("There is no built-in level {}; level {} is used", index, builtInCount - 1);
    index = builtInCount - 1;
  }
  return builtInLevels[static_cast<std::size_t>(index)].objects;
}

void Spawner::SpawnLevel(bool restart) {
  currentLevel_ = services_.progress.CurrentLevel();
  if (currentLevel_ < 0) {
    // A level index below 0 names no level: the first level is played, and the stored value is
    // mended so that the win, the tutorial and the reports all see the level being played.
    eng::log::Warning("The stored CurrentLevel is {}; level 0 is played", currentLevel_);
    currentLevel_ = 0;
    services_.progress.SetCurrentLevel(0);
  }
  // The screens (the pause button, the ads' pacing) and the analytics hear of the new level.
  services_.events.Raise(events::LevelStarted{currentLevel_, restart});

  // Entries whose type has no pool (an empty or misspelt name from the sheet) or that place
  // nothing are left out with a warning; the rest of the level is built. For a downloaded level
  // the warning is the sheet's, given once for all its levels.
  std::vector<LevelObjectData> entries;
  std::vector<LevelObjectData> chosen = ChooseEntries(currentLevel_);
  GoogleSheetLoader* const sheet = entriesSource_ == "downloaded" ? DownloadedSheet() : nullptr;
  const auto warn = [&](const std::string& text) {
    if (sheet)
      sheet->WarnOfLevelFault(text);
    else
      eng::log::Warning("{}", text);
  };
  for (auto& e : chosen) {
    if (!pooler_.HasPool(e.objectType)) {
      warn(fmt::format("Level {}: object type \"{}\" has no pool; its {} objects are skipped",
                       currentLevel_, eng::EscapeAndShorten(e.objectType), e.objectAmount));
      continue;
    }
    if (e.objectAmount <= 0) {
      warn(fmt::format("Level {}: object type \"{}\" has no objects; it is skipped", currentLevel_,
                       eng::EscapeAndShorten(e.objectType)));
      continue;
    }
    entries.push_back(std::move(e));
  }

  boxes_.PrepareBoxRow(static_cast<int>(entries.size()));
  level_.BeginLevel();
  spawnCounter_ = 0;
  level_.ResetBar();
  const bool tutorial = currentLevel_ == 0;
  // The first level's order numbers start again at 0 with every build of it, so the pick
  // order does too: a replay of the first level in the same run stays playable.
  if (tutorial) pointer_.RestartPickOrder();
  for (const auto& e : entries) {
    SpawnObjects(e.objectType, e.objectAmount, tutorial);
    level_.AddBox(e.objectType);
  }
  boxes_.UpdateScrollLimits();

  const int timeIndex = TimeSourceIndex(currentLevel_);
  int seconds = 0;
  if (timeIndex < static_cast<int>(builtInLevels.size()))
    seconds = builtInLevels[static_cast<std::size_t>(timeIndex)].secondsToComplete;
  level_.SetLevelTime(seconds);
  // A countdown that still runs ends first: a level built from outside the screens' win, fail
  // and pause paths must not keep the last one's ticking, it would fail the new one.
  level_.StartCountdown(seconds);
}

void Spawner::SpawnObjects(const std::string& type, int amount, bool tutorial) {
  for (int i = 0; i < amount; ++i) {
    eng::SceneObject* obj = nullptr;
    SelectableObject* so = nullptr;
    if (tutorial) {
      if (spawnCounter_ >= static_cast<int>(tutorPoints.size())) {
        eng::log::Warning("The first level has more objects than places; {} left out", type);
        return;
      }
      obj = pooler_.SpawnFromPool(type, tutorPoints[static_cast<std::size_t>(spawnCounter_)],
                                  eng::YawDegrees(180.0f));
      if (!obj) return;
      so = obj->GetBehaviour<SelectableObject>();
      so->endScaleID = 0;
      so->itemCounter = spawnCounter_;
      ++spawnCounter_;
    } else {
      const float x = services_.random.Range(-4.0f, 4.0f);
      const float y = services_.random.Range(-3.5f, 5.5f);
      const int z = services_.random.RangeInt(-3, 2);
      const int angle = services_.random.RangeInt(0, 359);
      obj = pooler_.SpawnFromPool(type, eng::Vec3{x, y, static_cast<float>(z)},
                                  eng::YawDegrees(static_cast<float>(angle)));
      if (!obj) return;
      so = obj->GetBehaviour<SelectableObject>();
      if (amount == 3) amount = 6;
      // An entry of one or two objects would give -1, which names no box scale.
      so->endScaleID = amount / 3 - 1 < 0 ? 0 : amount / 3 - 1;
    }
    level_.AddToField(*so);
  }
}

}  // namespace tripile
