#pragma once
// The award popup's widgets: a dark backdrop over the whole screen, a title, three award lines
// (the single award in the middle, or a pair side by side) and the continue button, all hidden.
// The award manager (game/rewards/award_manager.h) runs the popup.
#include <array>
#include <memory>

namespace eng {
class Button;
class Text;
class UiImage;
class Widget;
}  // namespace eng

namespace tripile {

struct AwardLineParts {
  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::Widget> image;
  std::shared_ptr<eng::Text> amount;
};

struct AwardPopupParts {
  std::shared_ptr<eng::Widget> root;  // named "AwardPopup"; takes every tap while shown
  std::shared_ptr<eng::UiImage> background;
  std::shared_ptr<eng::Text> title;
  std::array<AwardLineParts, 3> lines;
  std::shared_ptr<eng::Button> continueButton;  // "AwardContinue"
};

AwardPopupParts BuildAwardPopup(eng::Widget& parent);

}  // namespace tripile
