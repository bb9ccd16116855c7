#pragma once
// The level chest's screen, laid over the 3D chest while the chest scene is open: a title, a tap
// area over the whole screen ("ChestTap"), the foreground that dims the chest once it is open
// (`forground`), the tap hint (`tapToOpen`) and the button that leaves ("ChestClose"), shown
// once the chest's reward has been seen. The chest manager (game/rewards/chest_manager.h) runs
// it.
#include <functional>
#include <memory>

namespace eng {
class Button;
class Text;
class UiImage;
class Widget;
}  // namespace eng

namespace tripile {

namespace ui {
class TapArea;
}

struct ChestLayerParts {
  std::shared_ptr<eng::Widget> root;    // "LevelChest"
  std::shared_ptr<eng::Widget> header;  // the title and its line, hidden once the lid opens
  std::shared_ptr<eng::Text> title;
  std::shared_ptr<ui::TapArea> tapArea;
  std::shared_ptr<eng::UiImage> forground;
  std::shared_ptr<eng::Widget> tapToOpen;
  std::shared_ptr<eng::Button> closeButton;
};

ChestLayerParts BuildChestLayer(eng::Widget& parent);

}  // namespace tripile
