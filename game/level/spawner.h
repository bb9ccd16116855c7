#pragma once
// Builds the current level: picks its definition, resets the bar and the box row, places every
// object on the field from the pools and starts the countdown.
#include <string>
#include <vector>

#include "content/level.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace tripile {

class LevelController;
class BoxesManager;
class PointerInput;
class ObjectPooler;
class GoogleSheetsLoader;
class SelectableObject;
class GoogleSheetLoader;
struct Services;

class Spawner : public eng::Behaviour {
 public:
  static constexpr int kPlayedLevels = 50;
  static constexpr int kRandomFirst = 20;
  static constexpr int kRandomLast = 48;

  // `sheet`: the holder of the downloaded levels, when the game has one.
  Spawner(Services& services, LevelController& level, BoxesManager& boxes, PointerInput& pointer,
          ObjectPooler& pooler, const GoogleSheetsLoader* sheet);

  // What a scene file would hold: the built-in levels, the first level's places, and the tools'
  // fixed level.
  std::vector<Level> builtInLevels;
  std::vector<eng::Vec3> tutorPoints;
  bool useLevel = false;
  int fixedLevel = 0;

  // The level being played (the fixed level before the first build).
  int CurrentLevel() const { return currentLevel_; }
  // Where the entries of the level being played came from: "built-in" or "downloaded".
  const std::string& EntriesSource() const { return entriesSource_; }

  void Awake() override;
  void Start() override;
  // Builds the current level; `restart`: it is played again from its own retry.
  void SpawnLevel(bool restart = false);

  // The entries a level is built from, checked; see the .cpp for the rules.
  std::vector<LevelObjectData> ChooseEntries(int level);
  // Index of the built-in level whose time a level uses.
  static int TimeSourceIndex(int level);
  // Whether a level can be built without moving objects that are already in play.
  bool IsBuildable(const std::vector<LevelObjectData>& entries, bool tutorial,
                   std::string* why) const;

 private:
  void SpawnObjects(const std::string& type, int amount, bool tutorial);
  // The downloaded sheet the levels come from, or null when they come from the built-in list.
  GoogleSheetLoader* DownloadedSheet() const;

  Services& services_;
  LevelController& level_;
  BoxesManager& boxes_;
  PointerInput& pointer_;
  ObjectPooler& pooler_;
  const GoogleSheetsLoader* sheet_;
  int currentLevel_ = 0;
  int spawnCounter_ = 0;
  std::string entriesSource_ = "built-in";
};

}  // namespace tripile
