#include "engine/physics/quick_separation.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace eng::physics {
namespace {

// Rounding room: a gap must clear the reach of a contact by this much before it counts.
constexpr btScalar kSlack = 1e-4f;

// Pairs that Bullet's convex algorithm does not settle by the closest-points search alone.
bool OwnPath(const btConvexShape& a, const btConvexShape& b) {
  const auto rounded = [](const btConvexShape& s) {
    return s.getShapeType() == CAPSULE_SHAPE_PROXYTYPE ||
           s.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
  };
  if (rounded(a) && rounded(b)) return true;
  if (!a.isPolyhedral() || !b.isPolyhedral()) return false;
  return static_cast<const btPolyhedralConvexShape&>(a).getConvexPolyhedron() &&
         static_cast<const btPolyhedralConvexShape&>(b).getConvexPolyhedron();
}

class KeptAxisAlgorithm : public btConvexConvexAlgorithm {
 public:
  KeptAxisAlgorithm(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& ci,
                    const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                    btConvexPenetrationDepthSolver* depthSolver, const bool& enabled)
      : btConvexConvexAlgorithm(manifold, ci, a, b, depthSolver, 0, 3),
        depthSolver_(depthSolver),
        enabled_(enabled),
        // Handed none, Bullet's algorithm makes its own manifold at the first search and keeps
        // it refreshed itself.
        ownsManifold_(manifold == nullptr) {}

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* out) override {
    auto* manifold = const_cast<btPersistentManifold*>(getManifold());
    const auto& shapeA = *static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto& shapeB = *static_cast<const btConvexShape*>(b->getCollisionShape());
    // A pair that has not been searched yet, one that shares a manifold, or one Bullet handles
    // in a way of its own, is searched as Bullet searches it.
    if (!enabled_ || !manifold || !ownsManifold_ || OwnPath(shapeA, shapeB)) {
      hasAxis_ = false;
      btConvexConvexAlgorithm::processCollision(a, b, info, out);
      return;
    }
    const btTransform& atA = a->getWorldTransform();
    const btTransform& atB = b->getWorldTransform();
    const btScalar reach = shapeA.getMarginNonVirtual() + shapeB.getMarginNonVirtual() +
                           manifold->getContactBreakingThreshold() +
                           out->m_closestPointDistanceThreshold;
    out->setPersistentManifold(manifold);
    // Still apart along the kept direction, with no contact left to refresh: the search would
    // find nothing.
    if (hasAxis_ && manifold->getNumContacts() == 0 &&
        GapAlong(axis_, shapeA, atA, shapeB, atB) > reach + kSlack)
      return;

    // Bullet's search, started from the direction found in the last step rather than from a
    // fixed one: a contact that persists is found again in fewer passes.
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector search(&shapeA, &shapeB, &simplex, depthSolver_);
    if (hasAxis_) search.setCachedSeparatingAxis(axis_);
    btGjkPairDetector::ClosestPointInput in;
    in.m_maximumDistanceSquared = reach * reach;
    in.m_transformA = atA;
    in.m_transformB = atB;
    search.getClosestPoints(in, *out, info.m_debugDraw);
    const btVector3 v = search.getCachedSeparatingAxis();
    hasAxis_ = v.length2() > SIMD_EPSILON;
    if (hasAxis_) axis_ = v.normalized();
    out->refreshContactPoints();
  }

 private:
  btConvexPenetrationDepthSolver* depthSolver_;
  const bool& enabled_;
  const bool ownsManifold_;
  btVector3 axis_{0, 0, 0};  // world, from b toward a
  bool hasAxis_ = false;
};

struct CreateKeptAxis : btCollisionAlgorithmCreateFunc {
  CreateKeptAxis(btConvexPenetrationDepthSolver* depthSolver, const bool& enabled)
      : depthSolver(depthSolver), enabled(enabled) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(KeptAxisAlgorithm));
    return new (mem) KeptAxisAlgorithm(ci.m_manifold, ci, a, b, depthSolver, enabled);
  }
  btConvexPenetrationDepthSolver* depthSolver;
  const bool& enabled;
};

btDefaultCollisionConstructionInfo WithRoomForKeptAxis() {
  btDefaultCollisionConstructionInfo info;
  // Algorithms come from a pool of fixed-size slots; ours must fit one.
  info.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(KeptAxisAlgorithm));
  return info;
}

}  // namespace

btScalar GapAlong(const btVector3& axis, const btConvexShape& a, const btTransform& atA,
                  const btConvexShape& b, const btTransform& atB) {
  const btVector3 nearestOfA =
      atA(a.localGetSupportVertexWithoutMarginNonVirtual(-axis * atA.getBasis()));
  const btVector3 nearestOfB =
      atB(b.localGetSupportVertexWithoutMarginNonVirtual(axis * atB.getBasis()));
  return axis.dot(nearestOfA - nearestOfB);
}

CollisionConfiguration::CollisionConfiguration()
    : btDefaultCollisionConfiguration(WithRoomForKeptAxis()),
      quick_(std::make_unique<CreateKeptAxis>(m_pdSolver, keptAxes)) {}

CollisionConfiguration::~CollisionConfiguration() = default;

btCollisionAlgorithmCreateFunc* CollisionConfiguration::getCollisionAlgorithmCreateFunc(
    int proxyType0, int proxyType1) {
  btCollisionAlgorithmCreateFunc* f =
      btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(proxyType0, proxyType1);
  return f == m_convexConvexCreateFunc ? quick_.get() : f;
}

}  // namespace eng::physics
