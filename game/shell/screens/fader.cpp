/*
 * Drives one full-screen image between clear and black with a single tween. FadeToBlack queues
 * callbacks that ReachedBlack runs, and FadeFromBlack called during the darkening is remembered
 * until they have run. SetAlpha sets visibility and tap blocking together with the colour.
 */
#include "game/shell/screens/fader.h"

#include "engine/app/world.h"
#include "engine/ui/ui_image.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"

namespace tripile {

Fader::Fader(Services& services) : services_(services) {}

Fader::~Fader() {
  // The tween's callbacks hold this object, so it must end before the fader does.
  tween_.Kill();
  if (root && root->parent()) root->parent()->RemoveChild(*root);
}

void Fader::Build(eng::Widget& parent) {
  root = parent.Add<eng::UiImage>();
  root->name = "Fade";
  root->rect = eng::RectTransform::Stretch();
  root->coversScreen = true;
  SetAlpha(0.0f);
}

float Fader::Alpha() const { return root ? root->color().a : 0.0f; }

bool Fader::BlocksTaps() const { return root && root->active && root->blocksPointer; }

void Fader::SetAlpha(float a) {
  if (!root) return;
  a = glm::clamp(a, 0.0f, 1.0f);
  root->SetColor(eng::Color{eng::Vec3{palette::kFade}, a});
  // While darkening, the image is active and blocks taps even at alpha 0.
  root->SetActive(toBlack_ || a > 0.0f);
  root->blocksPointer = toBlack_ || a >= kBlockingAlpha;
}

void Fader::FadeToBlack(std::function<void()> onBlack) {
  if (!root) {
    // Nothing to fade: the switch still has to happen.
    if (onBlack) onBlack();
    return;
  }
  if (onBlack) waiting_.push_back(std::move(onBlack));
  if (toBlack_ && tween_.IsPlaying()) return;
  tween_.Kill();
  toBlack_ = true;
  clearWhenBlack_ = false;
  // Keeps the alpha but applies the new toBlack_, so taps are blocked at once.
  SetAlpha(Alpha());
  eng::UiImage* image = root.get();
  tween_ = services_.world.tweens
               .Float(
                   std::weak_ptr<eng::UiImage>(root), [image] { return image->color().a; },
                   [this](float a) { SetAlpha(a); }, 1.0f, kFadeSeconds)
               .OnComplete([this] { ReachedBlack(); });
}

void Fader::ReachedBlack() {
  // Cleared before the callbacks, so one that asks for a new fade starts it and is not taken as
  // part of this one.
  toBlack_ = false;
  SetAlpha(1.0f);
  std::vector<std::function<void()>> callbacks;
  // Swapped out first, because a callback may add to waiting_ during the loop.
  callbacks.swap(waiting_);
  for (const auto& callback : callbacks) callback();
  // A callback may have started another fade to black; its own completion clears then.
  if (clearWhenBlack_ && !toBlack_) {
    clearWhenBlack_ = false;
    FadeFromBlack();
  }
}

void Fader::FadeFromBlack() {
  if (!root) return;
  if (toBlack_) {
    clearWhenBlack_ = true;
    return;
  }
  tween_.Kill();
  if (Alpha() <= 0.0f) {
    SetAlpha(0.0f);
    return;
  }
  eng::UiImage* image = root.get();
  tween_ = services_.world.tweens.Float(
      std::weak_ptr<eng::UiImage>(root), [image] { return image->color().a; },
      [this](float a) { SetAlpha(a); }, 0.0f, kFadeSeconds);
}

void Fader::SetOpaque() {
  if (!root) return;
  tween_.Kill();
  // Also honours a clear that was waiting for black.
  ReachedBlack();
}

}  // namespace tripile
