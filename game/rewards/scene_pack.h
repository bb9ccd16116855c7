#pragma once
// A pack button with its own countdown label: while counting, the label shows the time left
// ("01:59:59") and the button is not usable; otherwise the label shows the pack's name and the
// button is usable. Nothing in the game starts its countdown: a scene that wants one sets
// `counting` and `remaining` itself.
#include <memory>
#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace tripile {

class ScenePack {
 public:
  std::string packName;  // shown while the pack is available
  std::shared_ptr<eng::Button> _packButton;
  std::shared_ptr<eng::Text> _timer;
  bool counting = false;
  float remaining = 0.0f;

  void Update(float dt);
};

}  // namespace tripile
