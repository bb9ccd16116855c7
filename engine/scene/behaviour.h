#pragma once
// A Behaviour is game logic with a life cycle: Awake once, Start once before its first Update,
// then Update and LateUpdate every frame while enabled. Each owns its routine runner, so stopping
// a behaviour's routines ends exactly the routines it started.
#include "engine/routine/routine.h"

namespace eng {

class SceneObject;

class Behaviour {
 public:
  Behaviour();
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}

  bool enabled = true;

  // The object this behaviour is attached to; null for a manager that stands on its own.
  SceneObject* gameObject() const { return gameObject_; }
  RoutineRunner& Routines() { return routines_; }
  RoutineHandle StartRoutine(Routine r) { return routines_.Start(std::move(r)); }
  void StopAllRoutines() { routines_.StopAll(); }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  // Runs Awake (and marks it) if it has not run yet.
  void EnsureAwake();
  void EnsureStarted();
  // Whether Update should run now: enabled and on an object active in the hierarchy.
  bool IsLive() const;

 private:
  friend class SceneObject;
  SceneObject* gameObject_ = nullptr;
  RoutineRunner routines_;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace eng
