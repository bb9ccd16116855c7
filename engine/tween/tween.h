#pragma once
// Value animations: move, rotate, scale, and any float or colour through a setter (UI colour,
// alpha, image fill, slider value). A tween captures its start value when created, runs on the
// frame clock, eases with OutQuad unless told otherwise, and can be stopped where it is without
// running its completion. A tween whose target is gone dies with it, silently.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace eng {

class SceneObject;

struct TweenState {
  float duration = 0.0f;
  float elapsed = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  bool playing = true;
  bool started = false;
  const void* target = nullptr;      // the scene object moved, for KillTarget
  bool driven = false;               // advanced by its sequence, not by the manager
  std::function<bool()> alive;       // false once the target is gone
  std::function<void()> begin;       // captures start values (sequences start children late)
  std::function<void(float)> apply;  // eased progress 0..1
  std::function<void()> onComplete;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}
  bool IsPlaying() const { return state_ && state_->playing; }
  // Stops the tween. With complete, it jumps to its end value and runs its completion.
  void Kill(bool complete = false);
  Tween& OnComplete(std::function<void()> f);
  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  explicit operator bool() const { return static_cast<bool>(state_); }
  const std::shared_ptr<TweenState>& State() const { return state_; }

 private:
  std::shared_ptr<TweenState> state_;
};

// Runs steps one after another; a joined step runs together with the previous one.
class Sequence {
 public:
  Sequence& Append(const Tween& t);
  Sequence& Join(const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> f);
  Tween AsTween() const { return tween_; }

 private:
  friend class TweenManager;
  Tween tween_;
  std::shared_ptr<std::vector<std::pair<float, std::shared_ptr<TweenState>>>> steps_;
  std::shared_ptr<float> length_;
  float lastStart_ = 0.0f;
};

class TweenManager {
 public:
  Tween Move(SceneObject& o, Vec3 worldTarget, float duration);
  Tween MoveX(SceneObject& o, float worldX, float duration);
  Tween MoveY(SceneObject& o, float worldY, float duration);
  Tween Rotate(SceneObject& o, Quat worldTarget, float duration);  // the shortest way
  Tween Scale(SceneObject& o, Vec3 localTarget, float duration);
  // Any value reached through a getter and a setter; `life` says whether the target still exists.
  Tween Float(std::weak_ptr<const void> life, std::function<float()> get,
              std::function<void(float)> set, float target, float duration);
  Tween Colour(std::weak_ptr<const void> life, std::function<Color()> get,
               std::function<void(Color)> set, Color target, float duration);
  // A pause followed by a completion.
  Tween Delay(float duration);
  Sequence NewSequence();

  void Tick(float dt);
  int ActiveCount() const { return static_cast<int>(active_.size()); }
  // The tweens the manager advances (sequence steps are advanced by their sequence), for checks.
  const std::vector<std::shared_ptr<TweenState>>& Active() const { return active_; }
  void KillAll();
  // Stops every tween on this object without completion (an object going back to its pool).
  void KillTarget(const SceneObject& o);

 private:
  Tween Add(std::shared_ptr<TweenState> s);
  std::vector<std::shared_ptr<TweenState>> active_;
};

}  // namespace eng
