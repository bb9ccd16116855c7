#pragma once
// The game's logo, built from UI shapes: each letter of the title on its own bright rounded
// tile, the tiles bobbing up and down like a freshly poured pile. The menu and the loading
// screen share it.
#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace tripile::ui {

// A logo whose tiles are `tile` canvas pixels square, centred at `position` from the parent's
// point `anchor`. The returned widget is exactly as wide as the row of tiles.
std::shared_ptr<eng::Widget> MakeLogo(eng::Widget& parent, const std::string& name,
                                      eng::Vec2 anchor, eng::Vec2 position, float tile);

}  // namespace tripile::ui
