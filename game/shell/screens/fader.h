#pragma once
// The fade through black that hides every move between the menu and a level: a black image
// over the whole screen whose alpha runs to 1 in 0.2 s, and back to 0 in 0.2 s. While it darkens,
// and while it is at least half dark, it takes every tap, so nothing is pressed on a screen that
// is about to go. Build it last, so it lies over every screen and popup.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace eng {
class UiImage;
class Widget;
}  // namespace eng

namespace tripile {

struct Services;

class Fader {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kBlockingAlpha = 0.5f;

  explicit Fader(Services& services);
  ~Fader();
  Fader(const Fader&) = delete;
  Fader& operator=(const Fader&) = delete;

  // Creates the image under `parent`, clear and out of the way.
  void Build(eng::Widget& parent);

  // Darkens to black, then runs `onBlack` once. Asked again while darkening, the running fade
  // is kept and each callback runs once at black, in the order asked; asked while clearing, the
  // fade turns back toward black from where it is.
  void FadeToBlack(std::function<void()> onBlack);
  // Clears from the present alpha. Asked while darkening, it waits for black and the callbacks,
  // so no switch is lost and the screen never stays black.
  void FadeFromBlack();
  // Black at once, with no fade (the start-up frame); callbacks waiting for black run now.
  void SetOpaque();

  float Alpha() const;
  bool IsFading() const { return tween_.IsPlaying(); }
  bool BlocksTaps() const;

  std::shared_ptr<eng::UiImage> root;

 private:
  void SetAlpha(float a);
  void ReachedBlack();

  Services& services_;
  eng::Tween tween_;
  bool toBlack_ = false;
  bool clearWhenBlack_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace tripile
