#pragma once
// The four boosters. The names of the values are the store keys of the stocks.
namespace tripile {

enum class BoosterType { None = 0, Magnet = 1, Undo = 2, Mix = 3, Freeze = 4 };

// 0 to 3 in the order Magnet, Undo, Mix, Freeze; -1 for None.
inline int BoosterIndex(BoosterType t) { return static_cast<int>(t) - 1; }
// The booster at index 0 to 3; None for any other index.
inline BoosterType BoosterAt(int index) {
  return index >= 0 && index < 4 ? static_cast<BoosterType>(index + 1) : BoosterType::None;
}

}  // namespace tripile
