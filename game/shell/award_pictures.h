#pragma once
// The pictures of awards, drawn from the UI's own shapes like the booster pictures: a heap of
// coins, the four boosters, a gift for anything else, and the closed treasure chest that stands
// for a quest's reward. Each fills its rectangle, a fixed-size one (RectTransform::At; a square
// works best), and returns its root.
#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"

namespace eng {
class Widget;
}

namespace tripile::ui {

inline constexpr int kAwardPictureCount = 6;

// By index: 0 coins, 1 magnets, 2 undos, 3 mixes, 4 freezes, 5 anything else (a gift).
std::shared_ptr<eng::Widget> MakeAwardPicture(eng::Widget& parent, const std::string& name,
                                              const eng::RectTransform& rect, int index);

// A closed chest: a wooden body under a rounded lid, gold bands and a lock.
std::shared_ptr<eng::Widget> MakeChestPicture(eng::Widget& parent, const std::string& name,
                                              const eng::RectTransform& rect);

}  // namespace tripile::ui
