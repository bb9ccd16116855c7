/*
 * Runs timed value changes as shared TweenState records, moved forward by Tick until they finish,
 * lose their target or are killed. The value factories fill a state with closures: alive guards
 * it, begin captures the start value and apply writes the eased one. Add puts the state in active_
 * and returns a Tween handle to the same record, so settings made through the handle reach the
 * running tween. A sequence is such a state too, whose apply advances child states that Tick
 * skips. Tick, sequences and a completing Kill all go through Advance.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace eng {
namespace {

// Holds only a weak reference, so a running tween does not keep its object in memory. An object
// marked destroyed but still referenced elsewhere also counts as gone.
std::function<bool()> AliveWhile(const SceneObject& o) {
  std::weak_ptr<SceneObject> w = o.Weak();
  return [w] {
    auto p = w.lock();
    return p && !p->IsDestroyed();
  };
}

// Advances a state to `elapsed`; returns true when it has finished.
bool Advance(TweenState& s, float elapsed) {
  if (!s.playing) return true;
  // Must come before begin and apply, which use a raw object pointer. A dead target ends the tween
  // without a completion call.
  if (s.alive && !s.alive()) {
    s.playing = false;
    return true;
  }
  s.elapsed = elapsed;
  if (s.elapsed < s.delay) return false;
  // Runs once, after the delay, so the start value is the one the target has when movement really
  // begins.
  if (!s.started) {
    s.started = true;
    if (s.begin) s.begin();
  }
  // With delay 0.5, duration 2 and elapsed 1.5, t is (1.5 - 0.5) / 2 = 0.5. A zero duration skips
  // the division and finishes on the first step past the delay.
  const float t = s.duration > 0 ? std::min(1.0f, (s.elapsed - s.delay) / s.duration) : 1.0f;
  if (s.apply) s.apply(Evaluate(s.ease, t));
  if (t >= 1.0f) {
    // Cleared before the completion runs, so a handler that calls Kill on this tween finds it
    // already finished.
    s.playing = false;
    if (s.onComplete) {
      // Moved to a local so the handler may set or clear onComplete on its own tween without
      // destroying the closure being run.
      auto done = std::move(s.onComplete);
      s.onComplete = nullptr;
      done();
    }
    return true;
  }
  return false;
}

}  // namespace

void Tween::Kill(bool complete) {
  if (!state_ || !state_->playing) return;
  if (complete) {
    // Goes through Advance, so a tween still waiting in its delay captures its start first, and
    // one whose target is gone just stops.
    Advance(*state_, state_->delay + state_->duration);
    return;
  }
  state_->playing = false;
  state_->onComplete = nullptr;
}

Tween& Tween::OnComplete(std::function<void()> f) {
  if (state_) state_->onComplete = std::move(f);
  return *this;
}

Tween& Tween::SetEase(Ease e) {
  if (state_) state_->ease = e;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween TweenManager::Add(std::shared_ptr<TweenState> s) {
  // The list shares ownership with the handle, so a tween runs on even if the caller drops the
  // returned Tween.
  active_.push_back(s);
  return Tween(std::move(s));
}

Tween TweenManager::Move(SceneObject& o, Vec3 target, float duration) {
  auto s = std::make_shared<TweenState>();
  // Shared because begin writes the start value and apply reads it, and the two are separate
  // closures.
  auto from = std::make_shared<Vec3>(o.Position());
  SceneObject* obj = &o;
  s->duration = duration;
  s->alive = AliveWhile(o);
  s->target = &o;
  s->begin = [obj, from] { *from = obj->Position(); };
  s->apply = [obj, from, target](float k) { obj->SetPosition(glm::mix(*from, target, k)); };
  return Add(std::move(s));
}

Tween TweenManager::MoveX(SceneObject& o, float x, float duration) {
  auto s = std::make_shared<TweenState>();
  auto from = std::make_shared<float>(o.Position().x);
  SceneObject* obj = &o;
  s->duration = duration;
  s->alive = AliveWhile(o);
  s->target = &o;
  s->begin = [obj, from] { *from = obj->Position().x; };
  s->apply = [obj, from, x](float k) {
    // Reads the position afresh and replaces x alone, so a MoveY on the same object can run at the
    // same time. From 2 to 10 at k = 0.25 gives x = 4.
    Vec3 p = obj->Position();
    p.x = *from + (x - *from) * k;
    obj->SetPosition(p);
  };
  return Add(std::move(s));
}

Tween TweenManager::MoveY(SceneObject& o, float y, float duration) {
  auto s = std::make_shared<TweenState>();
  auto from = std::make_shared<float>(o.Position().y);
  SceneObject* obj = &o;
  s->duration = duration;
  s->alive = AliveWhile(o);
  s->target = &o;
  s->begin = [obj, from] { *from = obj->Position().y; };
  s->apply = [obj, from, y](float k) {
    Vec3 p = obj->Position();
    p.y = *from + (y - *from) * k;
    obj->SetPosition(p);
  };
  return Add(std::move(s));
}

Tween TweenManager::Rotate(SceneObject& o, Quat target, float duration) {
  auto s = std::make_shared<TweenState>();
  auto from = std::make_shared<Quat>(o.Rotation());
  SceneObject* obj = &o;
  s->duration = duration;
  s->alive = AliveWhile(o);
  s->target = &o;
  s->begin = [obj, from] { *from = obj->Rotation(); };
  s->apply = [obj, from, target](float k) {
    // q and -q are the same rotation, so changing the sign alters the path taken but not the final
    // pose.
    Quat to = target;
    if (glm::dot(*from, to) < 0.0f) to = -to;  // the shortest way round
    obj->SetRotation(glm::normalize(glm::slerp(*from, to, k)));
  };
  return Add(std::move(s));
}

Tween TweenManager::Scale(SceneObject& o, Vec3 target, float duration) {
  auto s = std::make_shared<TweenState>();
  auto from = std::make_shared<Vec3>(o.LocalScale());
  SceneObject* obj = &o;
  s->duration = duration;
  s->alive = AliveWhile(o);
  s->target = &o;
  s->begin = [obj, from] { *from = obj->LocalScale(); };
  s->apply = [obj, from, target](float k) { obj->SetLocalScale(glm::mix(*from, target, k)); };
  return Add(std::move(s));
}

Tween TweenManager::Float(std::weak_ptr<const void> life, std::function<float()> get,
                          std::function<void(float)> set, float target, float duration) {
  auto s = std::make_shared<TweenState>();
  auto from = std::make_shared<float>(get ? get() : 0.0f);
  s->duration = duration;
  // An empty or expired `life` ends the tween on its first step, before the getter or setter is
  // called again.
  s->alive = [life = std::move(life)] { return !life.expired(); };
  s->begin = [get = std::move(get), from] {
    if (get) *from = get();
  };
  s->apply = [set = std::move(set), from, target](float k) {
    if (set) set(*from + (target - *from) * k);
  };
  return Add(std::move(s));
}

Tween TweenManager::Colour(std::weak_ptr<const void> life, std::function<Color()> get,
                           std::function<void(Color)> set, Color target, float duration) {
  auto s = std::make_shared<TweenState>();
  auto from = std::make_shared<Color>(get ? get() : Color{1});
  s->duration = duration;
  s->alive = [life = std::move(life)] { return !life.expired(); };
  s->begin = [get = std::move(get), from] {
    if (get) *from = get();
  };
  s->apply = [set = std::move(set), from, target](float k) {
    if (set) set(glm::mix(*from, target, k));
  };
  return Add(std::move(s));
}

Tween TweenManager::Delay(float duration) {
  auto s = std::make_shared<TweenState>();
  s->duration = duration;
  s->ease = Ease::Linear;
  return Add(std::move(s));
}

Sequence TweenManager::NewSequence() {
  Sequence seq;
  seq.steps_ = std::make_shared<std::vector<std::pair<float, std::shared_ptr<TweenState>>>>();
  seq.length_ = std::make_shared<float>(0.0f);
  auto s = std::make_shared<TweenState>();
  s->ease = Ease::Linear;
  auto steps = seq.steps_;
  auto length = seq.length_;
  // Stays zero until steps are added; a sequence still empty at its first Tick finishes there.
  s->duration = 0.0f;
  // The sequence drives its children by elapsed time; its own progress is unused.
  auto self = s.get();
  // `self` is a raw pointer because the state owns this closure; a shared pointer would form a
  // cycle and never be freed.
  s->apply = [steps, length, self](float) {
    // Each child gets its own local time: one starting at 1 s, with the sequence at 3 s, is
    // advanced to 2 s, so a long frame does not shift later steps.
    for (auto& [start, child] : *steps)
      if (child->playing && self->elapsed >= start) Advance(*child, self->elapsed - start);
  };
  seq.tween_ = Add(s);
  return seq;
}

Sequence& Sequence::Append(const Tween& t) {
  lastStart_ = *length_;
  return Join(t);
}

Sequence& Sequence::Join(const Tween& t) {
  if (!t) return *this;
  // Delay and duration are read here to place the following steps, so set them on the child before
  // joining it. After a 1 s step, joining one with delay 0.5 and duration 1 makes the length 1.5,
  // where the next Append starts.
  auto child = t.State();
  child->driven = true;
  steps_->emplace_back(lastStart_, child);
  *length_ = std::max(*length_, lastStart_ + child->delay + child->duration);
  tween_.State()->duration = *length_;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  *length_ += seconds;
  // A Join after the interval therefore starts at its end.
  lastStart_ = *length_;
  tween_.State()->duration = *length_;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
  // A zero-length state finishes on its first advance, which is what fires the callback. It never
  // enters active_.
  auto s = std::make_shared<TweenState>();
  s->onComplete = std::move(f);
  s->driven = true;
  lastStart_ = *length_;
  steps_->emplace_back(lastStart_, s);
  return *this;
}

void TweenManager::Tick(float dt) {
  // Children of a sequence are driven by it, not here.
  std::vector<std::shared_ptr<TweenState>> snapshot = active_;
  // Iterates a copy because callbacks may add tweens or call KillAll, changing active_. Tweens
  // added meanwhile first advance on the next Tick.
  for (auto& s : snapshot) {
    if (!s->playing || s->driven) continue;
    Advance(*s, s->elapsed + dt);
  }
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [](const auto& s) { return !s->playing || s->driven; }),
                active_.end());
}

void TweenManager::KillAll() {
  for (auto& s : active_) {
    s->playing = false;
    s->onComplete = nullptr;
  }
  active_.clear();
}

}  // namespace eng

namespace eng {

// Only marks the states and leaves their removal to the next Tick.
void TweenManager::KillTarget(const SceneObject& o) {
  for (auto& s : active_)
    if (s->target == &o) {
      s->playing = false;
      s->onComplete = nullptr;
    }
}

}  // namespace eng
