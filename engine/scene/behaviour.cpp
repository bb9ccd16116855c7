/*
 * Runs Awake and then Start at most once each, setting the flag before the call so that a nested
 * call does not repeat it.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scene_object.h"

namespace eng {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::EnsureAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Behaviour::EnsureStarted() {
  EnsureAwake();
  if (started_) return;
  started_ = true;
  Start();
}

bool Behaviour::IsLive() const {
  return enabled && (!gameObject_ || gameObject_->ActiveInHierarchy());
}

}  // namespace eng
