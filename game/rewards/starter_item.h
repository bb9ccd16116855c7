#pragma once
// A starter item's card beside the starter pack: unlocked (its picture and the count kept under
// its name plus "A") once the store key of its type is not 0, otherwise locked with the level it
// names ("Lvl. 12"). Nothing in the game writes those keys yet, so the cards show locked.
#include <memory>

#include "engine/core/math.h"

namespace eng {
class KeyValueStore;
class Text;
class UiImage;
class Widget;
}  // namespace eng

namespace tripile {

// The names of the values are the store keys of the items.
enum class StarterType { Collector = 0, Timer = 1 };

class StarterItem {
 public:
  int openAtLevel = 0;
  StarterType _starterName = StarterType::Collector;
  std::shared_ptr<eng::Text> _amountOfStarters;
  std::shared_ptr<eng::Text> _openAtLevel;
  std::shared_ptr<eng::Widget> locked;
  std::shared_ptr<eng::Widget> unlocked;
  std::shared_ptr<eng::UiImage> mainImage;
  eng::Color imageSprite{1.0f};  // the picture's colour once unlocked

  void Start(const eng::KeyValueStore& store);
};

}  // namespace tripile
