#pragma once
// A level definition: a time limit and the object types it puts on the field, in spawning order.
// The built-in levels ship with the game; downloaded ones come from the level sheet.
#include <string>
#include <vector>

namespace tripile {

struct LevelObjectData {
  std::string objectType;  // also the pool key, the bar stack key and the box type
  int objectAmount = 0;

  bool operator==(const LevelObjectData&) const = default;
};

struct Level {
  int levelIndex = 0;         // informative only; parsed levels leave it 0
  int secondsToComplete = 0;  // parsed levels leave it 0; the time comes from the built-in list
  std::vector<LevelObjectData> objects;

  bool operator==(const Level&) const = default;
};

}  // namespace tripile
