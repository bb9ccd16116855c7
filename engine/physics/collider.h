#pragma once
// The Bullet collider of one body: its convex pieces built at the body's scale and gathered in
// the frame of the body's centre of mass and principal axes, which is the frame Bullet moves.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/convex_pieces.h"

namespace eng::physics {

struct Collider {
  std::vector<std::unique_ptr<btCollisionShape>> children;
  std::unique_ptr<btCompoundShape> compound;  // null when the collider is a single piece
  btCollisionShape* root = nullptr;           // what the body collides with
  btTransform centreOfMass = btTransform::getIdentity();  // body frame in the object's frame
  btVector3 unitInertia{1, 1, 1};                         // principal moments per unit of mass
};

// Builds the pieces at `scale` (each component positive). An even scale keeps the native
// primitives; an uneven one turns every piece into a hull of its stretched surface, exact for
// rotated parts too.
Collider BuildCollider(const std::vector<ConvexPiece>& pieces, Vec3 scale);

// Colliders already built, by what they were built from: the copies of a type at one size share
// one, as Bullet only reads a shape while it collides (a level's pile would otherwise build the
// same few colliders a hundred times in its first step). An entry lasts while a body uses it.
class ColliderCache {
 public:
  std::shared_ptr<const Collider> Get(const std::vector<ConvexPiece>& pieces, std::size_t key,
                                      Vec3 scale);
  // A digest of the pieces, worked out once per body, that tells most sets of pieces apart
  // before they are compared in full.
  static std::size_t KeyOf(const std::vector<ConvexPiece>& pieces);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::size_t key;
    Vec3 scale;
    std::vector<ConvexPiece> pieces;
    std::weak_ptr<const Collider> collider;
  };
  std::vector<Entry> entries_;
};

// Drops the points of each hull piece that lie inside it: the collision search walks every point
// a hull keeps. Done once per body, as scaling keeps the same corners, and the corners of each set
// of points are kept for the process (on the thread that runs the physics).
void KeepHullCorners(std::vector<ConvexPiece>& pieces);

}  // namespace eng::physics
