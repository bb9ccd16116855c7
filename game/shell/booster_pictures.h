#pragma once
// The pictures of the four boosters, drawn from the UI's own shapes so that they need no image
// files: a red horseshoe magnet, a turning-back arrow, a scattered handful of pieces and a frozen
// clock. The buttons of the level screen and the booster introductions show the same pictures.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace eng {
class Renderer;
class UiImage;
class Widget;
}  // namespace eng

namespace tripile::ui {

// One shape of a drawn picture, placed by shares of the picture (x, y of its top-left corner,
// its width and height), so the picture scales with its rectangle.
std::shared_ptr<eng::UiImage> PictureShape(eng::Widget& parent, float x, float y, float w, float h,
                                           eng::Color color, float roundness);

// `index` in the order Magnet, Undo, Mix, Freeze. The picture fills `rect` (a square works
// best); its root is returned, so it can be made half transparent or hidden as one.
std::shared_ptr<eng::Widget> MakeBoosterPicture(eng::Widget& parent, const std::string& name,
                                                const eng::RectTransform& rect, int index);

// A pointing hand, fingertip down at the middle of the rectangle's bottom edge.
std::shared_ptr<eng::Widget> MakePointingHand(eng::Widget& parent, const std::string& name,
                                              const eng::RectTransform& rect);

}  // namespace tripile::ui
