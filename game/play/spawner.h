#pragma once
// Builds the current level: picks its definition, resets the bar and the box row, places every
// object on the field from the pools and starts the countdown.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "content/level.h"

namespace eng {
class Container;
}

namespace tripile {

class MainGameManager;
class Timer;
class BottomCells;
class BoxesManager;
class ObjectPooler;
class GoogleSheetsLoader;
class SelectableObject;
struct Services;

class Spawner : public eng::Behaviour {
 public:
  static constexpr int kPlayedLevels = 50;
  static constexpr int kRandomFirst = 20;
  static constexpr int kRandomLast = 48;

  explicit Spawner(Services& services);
  void Inject(const eng::Container& c);

  MainGameManager* gameManager = nullptr;
  Timer* timer = nullptr;
  BottomCells* bottomCells = nullptr;
  BoxesManager* boxesManager = nullptr;
  ObjectPooler* pooler = nullptr;
  const GoogleSheetsLoader* sheetHolder = nullptr;
  std::vector<Level> _levelsSO;
  std::vector<eng::Vec3> tutorPoints;
  bool useLevel = false;
  int currentLevel = 0;
  bool gameWon = false;
  int spawnCounter = 0;

  // Where the entries of the level being played came from: "built-in" or "downloaded".
  std::string entriesSource = "built-in";

  void Awake() override;
  void Start() override;
  // Builds the current level; `restart`: it is played again from its own retry.
  void SpawnLevel(bool restart = false);
  SelectableObject* SpawnObjects(const std::string& type, int amount, bool tutorial);

  // The entries a level is built from, checked; see the .cpp for the rules.
  std::vector<LevelObjectData> ChooseEntries(int level);
  // Index of the built-in level whose time a level uses.
  static int TimeSourceIndex(int level);
  // Whether a level can be built without moving objects that are already in play.
  bool IsBuildable(const std::vector<LevelObjectData>& entries, bool tutorial,
                   std::string* why) const;

 private:
  Services& services_;
};

}  // namespace tripile
