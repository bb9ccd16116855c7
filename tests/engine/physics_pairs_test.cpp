// Convex pairs keep the direction that parted them in the last step and are not searched while
// it still parts them. What that may never do is miss a contact: the pile must come out exactly
// as without the shortcut, and the gap measured along a direction must never claim more room
// than the two shapes leave. The pairs of a step are searched on several threads; the pile must
// come out the same for any number of them.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/quick_separation.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A tray with a pile of every kind of piece poured into it, overlapping, as a level spawns.
struct Pile {
  explicit Pile(bool shortcut, int threads = 1) {
    world.SetPairShortcut(shortcut);
    world.SetNarrowPhaseThreads(threads);
    auto wall = [&](Vec3 at, Vec3 half) {
      SceneObject& o = scene.Create("wall");
      o.SetPosition(at);
      world.AddStaticBox(o, half);
    };
    wall({0, 0, 3.5f}, {6, 7, 0.5f});
    wall({-5.5f, 0, -2}, {0.5f, 7, 6});
    wall({5.5f, 0, -2}, {0.5f, 7, 6});
    wall({0, -6.5f, -2}, {6, 0.5f, 6});
    wall({0, 6.5f, -2}, {6, 0.5f, 6});
    using P = Primitive;
    std::vector<ShapeDesc> kinds(7);
    kinds[0].parts.push_back({.primitive = P::Sphere, .size = {0.6f, 0.45f, 0.5f}});  // a hull
    kinds[1].parts.push_back({.primitive = P::Box, .size = {0.9f, 0.7f, 0.8f}});
    kinds[2].parts.push_back({.primitive = P::Capsule, .size = {0.3f, 0.6f, 0}});
    kinds[3].parts.push_back({.primitive = P::Cylinder, .size = {0.4f, 0.8f, 0}});
    kinds[4].parts.push_back({.primitive = P::Cone, .size = {0.5f, 1.0f, 0}});
    kinds[5].parts.push_back({.primitive = P::Torus, .size = {0.55f, 0.18f, 0}});  // capsules
    kinds[6].parts.push_back({.primitive = P::Cylinder, .size = {0.15f, 0.8f, 0}});
    kinds[6].parts.push_back(
        {.primitive = P::Sphere, .size = {0.5f, 0.3f, 0.5f}, .offset = {0, 0.5f, 0}});
    Random random(11);
    for (int i = 0; i < 90; ++i) {
      SceneObject& o = scene.Create("item");
      o.SetPosition({random.Range(-4.0f, 4.0f), random.Range(-5.0f, 5.0f),
                     static_cast<float>(random.RangeInt(-3, 2))});
      o.SetRotation(EulerDegrees(random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)));
      world.AddBody(o, kinds[static_cast<std::size_t>(i) % kinds.size()], {.mass = 100.0f});
      items.push_back(&o);
    }
  }
  Scene scene;
  PhysicsWorld world{scene};
  std::vector<SceneObject*> items;
};

TEST(PairShortcut, PouredPileComesOutBitForBitAsWithoutIt) {
  Pile with(true);
  Pile without(false);
  // The pour, the pile at rest, and the pile after one body is lifted out of it.
  for (int step = 1; step <= 240; ++step) {
    if (step == 150)
      for (Pile* p : {&with, &without}) p->items[45]->SetActive(false);
    with.world.Step(kDt);
    without.world.Step(kDt);
    if (step % 30 != 0) continue;
    for (std::size_t i = 0; i < with.items.size(); ++i) {
      ASSERT_EQ(with.items[i]->Position(), without.items[i]->Position())
          << "item " << i << " after " << step << " steps";
      ASSERT_EQ(with.items[i]->Rotation(), without.items[i]->Rotation())
          << "item " << i << " after " << step << " steps";
    }
  }
}

TEST(NarrowPhaseThreads, PouredPileComesOutBitForBitForAnyNumberOfThreads) {
  // The pour makes and drops thousands of manifolds, a compound's pieces among them; lifting a
  // body out and taking another away drop the manifolds of their pairs.
  std::vector<std::unique_ptr<Pile>> piles;
  for (int threads : {1, 2, 3, 8}) piles.push_back(std::make_unique<Pile>(true, threads));
  for (int step = 1; step <= 240; ++step) {
    for (auto& p : piles) {
      if (step == 120) p->items[45]->SetActive(false);
      if (step == 150) p->world.RemoveBody(*p->items[12]);
      p->world.Step(kDt);
    }
    if (step % 20 != 0) continue;
    for (std::size_t k = 1; k < piles.size(); ++k)
      for (std::size_t i = 0; i < piles[0]->items.size(); ++i) {
        ASSERT_EQ(piles[0]->items[i]->Position(), piles[k]->items[i]->Position())
            << "item " << i << " after " << step << " steps, "
            << piles[k]->world.NarrowPhaseThreads() << " threads";
        ASSERT_EQ(piles[0]->items[i]->Rotation(), piles[k]->items[i]->Rotation())
            << "item " << i << " after " << step << " steps";
      }
  }
  // The threads did search pairs: the piles are not the same by never sharing any out.
  EXPECT_EQ(piles[0]->world.PairsSearchedOnThreads(), 0u);
  for (std::size_t k = 1; k < piles.size(); ++k)
    EXPECT_GT(piles[k]->world.PairsSearchedOnThreads(), 10000u);
}

TEST(NarrowPhaseThreads, CountIsKeptWithinItsRange) {
  Scene scene;
  PhysicsWorld world(scene);
  EXPECT_GE(world.NarrowPhaseThreads(), 1);
  for (auto [asked, kept] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {6, 6}, {400, 16}}) {
    world.SetNarrowPhaseThreads(asked);
    EXPECT_EQ(world.NarrowPhaseThreads(), kept) << "asked " << asked;
  }
}

// Distance between the shapes' cores (margins left out) and the direction that parts them, from
// Bullet's own search.
struct Apart {
  btScalar distance;
  btVector3 axis;  // from b toward a
};
Apart Measure(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
              const btTransform& atB) {
  struct Keep : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3&, btScalar depth) override {
      found = true;
      this->depth = depth;
      this->normal = normal;
    }
    bool found = false;
    btScalar depth = 0;
    btVector3 normal{0, 0, 0};
  } keep;
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector search(&a, &b, &simplex, &depth);
  btGjkPairDetector::ClosestPointInput in;
  in.m_transformA = atA;
  in.m_transformB = atB;
  search.getClosestPoints(in, keep, nullptr);
  EXPECT_TRUE(keep.found);
  return {keep.depth + a.getMarginNonVirtual() + b.getMarginNonVirtual(), keep.normal};
}

TEST(PairShortcut, GapAlongADirectionNeverExceedsTheDistanceAndMeetsItAlongTheParting) {
  btConvexHullShape hull;
  Random random(3);
  for (int i = 0; i < 24; ++i)
    hull.addPoint(
        btVector3(random.Range(-0.6f, 0.6f), random.Range(-0.4f, 0.4f), random.Range(-0.5f, 0.5f)),
        false);
  hull.recalcLocalAabb();
  hull.setMargin(0.02f);
  btBoxShape box(btVector3(0.5f, 0.3f, 0.4f));
  btCapsuleShape capsule(0.25f, 0.8f);
  btCylinderShape cylinder(btVector3(0.3f, 0.5f, 0.3f));
  btSphereShape sphere(0.4f);
  const std::vector<const btConvexShape*> shapes{&hull, &box, &capsule, &cylinder, &sphere};
  auto pose = [&](btScalar reach) {
    btQuaternion turn(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                      random.Range(-1.0f, 1.0f), random.Range(0.1f, 1.0f));
    turn.normalize();
    return btTransform(turn, btVector3(random.Range(-reach, reach), random.Range(-reach, reach),
                                       random.Range(-reach, reach)));
  };
  int apart = 0;
  for (const btConvexShape* a : shapes) {
    for (const btConvexShape* b : shapes) {
      for (int trial = 0; trial < 40; ++trial) {
        const btTransform atA = pose(0.5f);
        btTransform atB = pose(0.5f);
        atB.getOrigin() += btVector3(random.Range(1.2f, 3.0f), 0, 0);
        const Apart m = Measure(*a, atA, *b, atB);
        if (m.distance <= 0.01f) continue;  // touching: no parting direction to check
        ++apart;
        // Along the direction that parts them the gap is the distance itself (within what the
        // search settles for on a round shape)...
        EXPECT_NEAR(physics::GapAlong(m.axis, *a, atA, *b, atB), m.distance, 5e-3f)
            << "shapes " << a->getName() << " and " << b->getName();
        // ...and along any other it is less.
        for (int k = 0; k < 8; ++k) {
          const btVector3 axis = btVector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                           random.Range(-1.0f, 1.0f))
                                     .normalized();
          EXPECT_LE(physics::GapAlong(axis, *a, atA, *b, atB), m.distance + 1e-4f)
              << "shapes " << a->getName() << " and " << b->getName();
        }
      }
    }
  }
  EXPECT_GT(apart, 500);
}

}  // namespace
}  // namespace eng
