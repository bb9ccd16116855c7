#pragma once
// The physics world: rigid bodies for scene objects, stepped at a fixed rate by the game loop.
// Each Step first reads the scene (activity, layers, collider switches, scale, kinematic
// transforms, dynamic bodies moved by game code), steps once, brakes bodies that have come to
// rest on something so that piles settle and sleep (settling.h), then writes the moved bodies'
// transforms back to their objects. A body that leaves the simulation or is moved by game code
// wakes whatever rested on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/geometry/shape.h"
#include "engine/physics/rigid_body.h"

namespace eng {

class Scene;
class SceneObject;
namespace physics {
struct WorldCore;
}

struct RayHit {
  SceneObject* object = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

class PhysicsWorld {
 public:
  // Drops the body of every object the scene frees.
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Default (0, 0, 30): along +z, into the tray. A change wakes every body.
  void SetGravity(Vec3 g);
  Vec3 Gravity() const;

  // The collider follows the shape's colliding parts in the object's space, scaled by the
  // object's world scale. An object that already has a body gets a new one.
  RigidBody& AddBody(SceneObject& o, const ShapeDesc& shape, const BodySettings& s);
  // A box that never moves by itself (walls, floors, box sides); mass 0. Scene moves still
  // carry it.
  RigidBody& AddStaticBox(SceneObject& o, Vec3 halfExtents);
  void RemoveBody(SceneObject& o);

  // Symmetric, over layers 0..31; by default every layer collides with every layer.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  // Exactly one simulation step of dt seconds.
  void Step(float dt);

  // Every body the ray crosses within maxDistance, once each (its nearest hit), in no
  // particular order. Only active objects whose collider is on are hit.
  std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1e4f) const;
  // The nearest hit among the bodies whose objects `accept` takes (of those a ray may hit),
  // the same one RaycastAll would list nearest; Bullet then skips whatever lies beyond it.
  std::optional<RayHit> RaycastNearest(Vec3 origin, Vec3 direction,
                                       const std::function<bool(const SceneObject&)>& accept,
                                       float maxDistance = 1e4f) const;

  // A pair of convex pieces apart in the last step keeps the direction that parted them and is
  // not searched again while it still parts them; a touching pair's search starts from the last
  // step's direction (engine/physics/quick_separation.h). The contacts come out the same either
  // way; off is there to compare against.
  void SetPairShortcut(bool on);

  // Threads that search a step's pairs for contacts, the calling one included (1: only it).
  // The contacts come out the same for any number (engine/physics/parallel_dispatch.h); the
  // default takes a few of the machine's cores.
  void SetNarrowPhaseThreads(int threads);
  int NarrowPhaseThreads() const;
  // Pairs searched while the work was shared out, since the world was made.
  std::uint64_t PairsSearchedOnThreads() const;

  int BodyCount() const;
  int AwakeDynamicCount() const;

 private:
  RigidBody& Adopt(SceneObject& o, std::unique_ptr<physics::BodyCore> core);
  physics::WorldCore& Core() const;
  mutable std::unique_ptr<physics::WorldCore> core_;
  std::vector<std::unique_ptr<RigidBody>> bodies_;
  std::shared_ptr<PhysicsWorld*> self_;  // lets the scene's hook outlive this world
};

}  // namespace eng
