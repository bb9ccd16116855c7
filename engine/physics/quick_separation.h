#pragma once
// Most pairs of bodies whose bounds overlap in a pile do not touch: in a pour and in play about
// four in five of the pairs Bullet examines end with no contact, each after a full closest-points
// search. A pair that was apart in the last step usually stays apart along the same direction, so
// each convex pair keeps the direction that last parted it, and a step first checks, with one
// extreme point of each shape, whether the two still lie apart along it by more than the reach of
// a contact. Only then is the search skipped, and what is skipped is exactly a search that would
// have found nothing: the pair's contacts come out as Bullet's own would. A pair that is searched
// starts from the direction of its last search instead of a fixed one, which finds the same
// contact in fewer passes.
#include <memory>

#include <btBulletCollisionCommon.h>

namespace eng::physics {

// Bullet's default collision set-up, with the convex pairs that Bullet searches by closest points
// going through the kept direction first.
class CollisionConfiguration : public btDefaultCollisionConfiguration {
 public:
  CollisionConfiguration();
  ~CollisionConfiguration() override;
  CollisionConfiguration(const CollisionConfiguration&) = delete;
  CollisionConfiguration& operator=(const CollisionConfiguration&) = delete;

  btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int proxyType0,
                                                                  int proxyType1) override;

  // Off: every convex pair is searched from scratch every step, as Bullet alone does (to
  // compare against).
  bool keptAxes = true;

 private:
  std::unique_ptr<btCollisionAlgorithmCreateFunc> quick_;
};

// How far apart two convex shapes are known to lie along `axis` (unit, pointing from b toward a):
// the gap between a's nearest point to b and b's nearest point to a, margins left out. Never more
// than their true distance, so a gap wider than the reach of a contact proves there is none.
btScalar GapAlong(const btVector3& axis, const btConvexShape& a, const btTransform& atA,
                  const btConvexShape& b, const btTransform& atB);

}  // namespace eng::physics
