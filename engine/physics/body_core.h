#pragma once
// Everything behind one RigidBody: its Bullet body and collider, what it last took from and gave
// to its scene object, and the two halves of a step: reading the scene and writing it back.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/rigid_body.h"

namespace eng::physics {

struct WorldCore;
struct ParentPose;

// Hands a kinematic body the pose its scene object asks for; Bullet derives the velocity that
// pushes other bodies from one pose to the next.
class ScenePose : public btMotionState {
 public:
  void getWorldTransform(btTransform& t) const override { t = target; }
  void setWorldTransform(const btTransform&) override {}
  btTransform target = btTransform::getIdentity();
};

struct BroadphaseFilter {
  int group = 0;
  int mask = 0;
  bool operator==(const BroadphaseFilter&) const = default;
};

class BodyCore {
 public:
  BodyCore(WorldCore& world, SceneObject& owner, std::vector<ConvexPiece> pieces,
           const BodySettings& settings, bool isStatic);
  ~BodyCore();
  BodyCore(const BodyCore&) = delete;
  BodyCore& operator=(const BodyCore&) = delete;

  // Before a step: activity, filter, scale and pose from the scene. Returns whether the step
  // has anything to do for this body: it is awake, entered the world, or is kinematic and moving.
  bool SyncFromScene();
  // After a step: the simulated pose to the scene object, when the body moved.
  void WriteBack();

  // Sleeping, one body at a time. An asleep body is taken out of the simulation: the others
  // collide with it as with a wall, and it costs nothing until it is woken.
  void Sleep();
  // `keepStill`: a nudge, not a change of footing: the body keeps the time it has been still,
  // and so the brake that holds it (settling.h).
  void Wake(bool keepStill = false);
  bool Asleep() const { return asleep_; }
  // Still long enough, and slow enough, to sleep.
  bool ReadyToSleep() const;
  // Moving fast enough to wake a sleeping body it touches, or to keep one that touches it from
  // falling asleep. `midStep`: asked after this step's pull was added, before it was solved.
  bool Stirring(bool midStep) const;
  bool sleepCandidate = false;
  // This step's pose came only from a parent that moved: the body rides along as it lies, and
  // what rested on it without riding along is woken once every body is read
  // (WakeWhatCarriedBodiesLeft).
  bool Carried() const { return carried_ && inWorld_; }
  // The bodies a sleeping body touched, by id: when one of them stops touching it, it wakes.
  std::vector<std::uint64_t>& Touched() { return touched_; }
  std::vector<std::uint64_t>& TouchedNow() { return touchedNow_; }
  bool wakeAfterStep = false;
  // After NoteTouches: a sleeping body wakes when told to, or when a body it touched before no
  // longer touches it (what it rested on may have gone).
  void WakeIfUnsettled();

  void SetKinematic(bool kinematic);
  void SetUseGravity(bool use);
  void ApplyGravity();  // after the world's gravity changed
  void SetMass(float mass);
  void SetColliderEnabled(bool enabled) {
    colliderEnabled_ = enabled;
    seenChanges_ = kUnseen;
  }
  void SetVelocity(Vec3 v);
  void SetAngularVelocity(Vec3 w);

  SceneObject& Owner() const { return owner_; }
  WorldCore& World() const { return world_; }
  const btRigidBody& Body() const { return *body_; }
  bool IsStatic() const { return isStatic_; }
  bool IsKinematic() const { return kinematic_; }
  bool UseGravity() const { return useGravity_; }
  bool ColliderEnabled() const { return colliderEnabled_; }
  float Mass() const { return mass_; }
  bool IsSleeping() const;
  bool AwakeDynamic() const;
  // Whether a ray may hit this body now.
  bool RayVisible() const;

  std::size_t slot = 0;    // index in the world's body list
  const std::uint64_t id;  // in the order bodies were made

 private:
  BroadphaseFilter WantedFilter();
  bool KinematicMoving() const;
  void Enter(BroadphaseFilter filter);
  void Leave();
  void Reshape(Vec3 scale);
  void ApplyMass();
  void FollowScene(bool force, const ParentPose* above);
  btTransform BodyPose(Vec3 position, Quat rotation) const;

  WorldCore& world_;
  SceneObject& owner_;
  std::vector<ConvexPiece> pieces_;
  // The owner's ChangesInHierarchy at the end of the last read of the scene; kUnseen after a
  // change of the body's own settings, so that the next read is done in full.
  static constexpr std::uint64_t kUnseen = ~std::uint64_t{0};
  std::uint64_t seenChanges_ = kUnseen;
  std::size_t piecesKey_ = 0;
  std::shared_ptr<const Collider> collider_;  // shared with bodies of the same pieces and size
  btTransform comInverse_ = btTransform::getIdentity();
  ScenePose pose_;
  std::unique_ptr<btRigidBody> body_;

  float mass_;
  bool isStatic_;
  bool kinematic_;
  bool useGravity_;
  bool colliderEnabled_ = true;

  bool inWorld_ = false;
  BroadphaseFilter filter_;
  Vec3 builtScale_{1.0f};
  Vec3 lastPosition_{0.0f};
  Quat lastRotation_{1, 0, 0, 0};
  bool awakeBeforeStep_ = false;
  int warnedLayer_ = 0;
  bool asleep_ = false;
  bool carried_ = false;
  Vec3 lastLocalPosition_{0.0f};
  Quat lastLocalRotation_{1, 0, 0, 0};
  std::vector<std::uint64_t> touched_;
  std::vector<std::uint64_t> touchedNow_;
};

}  // namespace eng::physics
