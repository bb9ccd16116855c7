#pragma once
// The start-up screen: the logo, a progress bar (`loadingSlider`) that the start-up drives from
// its real steps (pools, meshes, sounds, fonts), and a hint line. It is the first frame the
// player sees, so it is a handful of widgets and needs nothing but a parent to build.
#include <memory>

namespace eng {
class Slider;
class Text;
class Widget;
}  // namespace eng

namespace tripile {

class LoadingScreen {
 public:
  LoadingScreen() = default;
  ~LoadingScreen();
  LoadingScreen(const LoadingScreen&) = delete;
  LoadingScreen& operator=(const LoadingScreen&) = delete;

  // Creates the screen under `parent`, hidden, with the bar empty.
  void Build(eng::Widget& parent);
  void Show();
  void Hide();
  bool IsShown() const;

  // The share of the start-up done, clamped to 0..1; a value that is not a number is refused
  // with a warning and the bar stays where it was.
  void SetProgress(float progress);
  float Progress() const;

  std::shared_ptr<eng::Widget> root;
  std::shared_ptr<eng::Slider> loadingSlider;
  std::shared_ptr<eng::Text> hint;
};

}  // namespace tripile
