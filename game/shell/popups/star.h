#pragma once
// One star of the victory popup: a pale empty star with the gold star that the grading reveals
// on it, growing from nothing.
#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/ui_kit.h"

namespace eng {
class Renderer;
class Widget;
}  // namespace eng

namespace tripile {

class Star {
 public:
  static constexpr float kRevealSeconds = 0.5f;

  // Builds the star under `parent`; its gold star is named `name` + "Gold".
  void Build(eng::Renderer& renderer, eng::Widget& parent, const std::string& name,
             const eng::RectTransform& rect);

  // The star has come into view: its gold star waits, hidden and at scale 0, to be revealed.
  void OnShown();
  // Shows the gold star and grows it to full size.
  void RevealStar(eng::TweenManager& tweens);
  bool Revealed() const;

  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::Widget> goldStar;

 private:
  eng::Tween reveal_;
};

}  // namespace tripile
