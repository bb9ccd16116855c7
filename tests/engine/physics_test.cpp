/*
 * Drives the physics world through scene objects and checks what falls, rests, sleeps, collides
 * and meets rays. A test places objects, gives them bodies, advances the world in steps of kDt and
 * reads the outcome from positions, sleep state and ray hits. Data flows both ways: changes that
 * game code makes to an object reach its body, and a step writes the pose of a simulated body back
 * to its object. Down is +z, so a smaller z is higher. The last tests go below that level, to the
 * collider cache and to Bullet's own list of contacts.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_core.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// Height of the floor's surface. As z grows downwards, things rest at smaller values: a ball of
// radius 0.5 lies still at z = 3.0 - 0.5 = 2.5, which is why so many checks compare with kFloorTop
// minus half a size.
constexpr float kFloorTop = 3.0f;

ShapeDesc One(ShapePart part) {
  ShapeDesc d;
  d.parts.push_back(part);
  return d;
}

// The radius fills all three components because a sphere part takes one half-axis for each;
// unequal ones make an ellipsoid.
ShapeDesc Ball(float radius) { return One({.primitive = Primitive::Sphere, .size = Vec3{radius}}); }

// The size is the full edge length, unlike AddStaticBox, which takes half extents. Cube(1.0f) at
// the origin has its faces at -0.5 and 0.5.
ShapeDesc Cube(float size) { return One({.primitive = Primitive::Box, .size = Vec3{size}}); }

// Without gravity a body stays where it was put, so that expected ray distances can be worked out
// from its starting place.
BodySettings Floating() { return {.mass = 100.0f, .useGravity = false}; }

// gtest builds a new fixture for each test, so scene and world start empty and layer or gravity
// settings do not carry over.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  // A wide static slab whose top face is the plane z = kFloorTop.
  SceneObject& Floor(int layer = 0) {
    SceneObject& o = scene.Create("floor");
    o.layer = layer;
    // The centre lies half a thickness below the surface: 3.0 + 0.5 - 0.5 puts the top face at z =
    // 3.0.
    o.SetPosition({0, 0, kFloorTop + 0.5f});
    world.AddStaticBox(o, {20, 20, 0.5f});
    return o;
  }

  // The position is set before the body is added, so the body starts there and not at the origin.
  // The returned object reaches its body through its body pointer. By default the body has a mass
  // of 100 and falls.
  SceneObject& Add(const std::string& name, const ShapeDesc& shape, Vec3 at,
                   BodySettings s = {.mass = 100.0f}) {
    SceneObject& o = scene.Create(name);
    o.SetPosition(at);
    world.AddBody(o, shape, s);
    return o;
  }

  void Run(float seconds) {
    // Rounded, not cut off: the float quotient may come out slightly below the whole number meant,
    // and one step would be lost. Run(3.0f) makes 180 steps.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
  }

  // Distance to `o` along the ray, or nothing when the ray misses it.
  std::optional<float> HitDistance(const SceneObject& o, Vec3 origin, Vec3 dir) const {
    // Goes through the list of all hits, so an object standing in front of `o` does not hide it. A
    // body whose object is inactive or whose collider is off counts as a miss.
    for (const RayHit& h : world.RaycastAll(origin, dir))
      if (h.object == &o) return h.distance;
    return std::nullopt;
  }

  // The scene comes first because the world is built on it; members end in reverse order, so the
  // world is gone before the scene.
  Scene scene;
  PhysicsWorld world{scene};
};

TEST_F(PhysicsWorldTest, DroppedBallComesToRestOnTheFloorAlongZ) {
  Floor();
  SceneObject& ball = Add("ball", Ball(0.5f), {0.3f, -0.2f, -2.0f});
  Run(3.0f);
  EXPECT_NEAR(ball.Position().z, kFloorTop - 0.5f, 0.05f);
  EXPECT_NEAR(ball.Position().x, 0.3f, 0.05f);
  EXPECT_NEAR(ball.Position().y, -0.2f, 0.05f);
  EXPECT_TRUE(ball.body->IsSleeping());
  // The floor is static and not part of this count, so zero means that the ball sleeps.
  EXPECT_EQ(world.AwakeDynamicCount(), 0);
}

TEST_F(PhysicsWorldTest, GravityIsSettableAndPerBody) {
  SceneObject& falls = Add("falls", Ball(0.5f), {0, 0, 0});
  SceneObject& floats = Add("floats", Ball(0.5f), {5, 0, 0});
  floats.body->SetUseGravity(false);
  // Gravity now points up. From rest, half a second at 30 gives 0.5 * 30 * 0.25 = 3.75 units,
  // hence the bound of -3 for both balls.
  world.SetGravity({0, 0, -30});
  EXPECT_EQ(world.Gravity(), Vec3(0, 0, -30));
  Run(0.5f);
  EXPECT_LT(falls.Position().z, -3.0f);
  EXPECT_NEAR(falls.Position().x, 0.0f, 1e-3f);
  // Compared exactly: a floating body that nothing touches must not drift at all.
  EXPECT_EQ(floats.Position(), Vec3(5, 0, 0));
  floats.body->SetUseGravity(true);
  Run(0.5f);
  EXPECT_LT(floats.Position().z, -3.0f);
}

TEST_F(PhysicsWorldTest, GravityChangeWakesASleepingBody) {
  Floor();
  SceneObject& ball = Add("ball", Ball(0.5f), {0, 0, 2});
  Run(2.0f);
  ASSERT_TRUE(ball.body->IsSleeping());
  // With gravity purely sideways nothing presses the ball onto the floor, and it covers about 3.75
  // units in half a second. A ball left asleep would stay at x = 0.
  world.SetGravity({30, 0, 0});
  Run(0.5f);
  EXPECT_GT(ball.Position().x, 2.0f);
}

TEST_F(PhysicsWorldTest, LayerMatrixIsSymmetricAndStartsFull) {
  EXPECT_TRUE(world.LayersCollide(3, 7));
  world.SetLayerCollision(3, 7, false);
  EXPECT_FALSE(world.LayersCollide(7, 3));
  EXPECT_TRUE(world.LayersCollide(3, 3));
  // Layer 31 is the highest valid one. Index 32 below is the first outside the range and must be
  // reported.
  EXPECT_TRUE(world.LayersCollide(7, 31));
  log::Capture capture;
  world.SetLayerCollision(3, 32, false);
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "layers are 0..31"));
}

struct LayerCase {
  const char* name;
  bool collide;
};

// gtest finds this function through the type's namespace and prints the case by its name instead
// of dumping its bytes.
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class PhysicsLayerTest : public PhysicsWorldTest,
                         public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PhysicsLayerTest, FallingBodyMeetsTheFloorOnlyWhenLayersCollide) {
  Floor(2);
  SceneObject& ball = scene.Create("ball");
  ball.layer = 1;
  ball.SetPosition({0, 0, 0});
  world.SetLayerCollision(1, 2, GetParam().collide);
  world.AddBody(ball, Ball(0.5f), {.mass = 100.0f});
  Run(1.5f);
  // One position tells both cases apart: a ball that is stopped lies at z = 2.5, and one that
  // passes through is far below it after 1.5 seconds.
  const bool rests = std::abs(ball.Position().z - (kFloorTop - 0.5f)) < 0.05f;
  EXPECT_EQ(rests, GetParam().collide) << ball.Position().z;
}

INSTANTIATE_TEST_SUITE_P(Layers, PhysicsLayerTest,
                         ::testing::Values(LayerCase{"collide", true}, LayerCase{"pass", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, LayerChangesReachBodiesAlreadyAtRest) {
  Floor(0);
  SceneObject& moved = Add("moved", Ball(0.5f), {-3, 0, 2});
  SceneObject& unmatched = Add("unmatched", Ball(0.5f), {3, 0, 2});
  // Layer 4 still collides with the floor's layer 0 here, so this ball comes to rest like the
  // other. Its layer then stays the same, and only the matrix changes under it.
  unmatched.layer = 4;
  Run(2.0f);
  ASSERT_TRUE(moved.body->IsSleeping());
  ASSERT_TRUE(unmatched.body->IsSleeping());
  // The matrix entry for layer 5 is cleared while no ball is on that layer, so the first ball is
  // reached by its own change of layer and not by the change of the matrix.
  world.SetLayerCollision(5, 0, false);
  moved.layer = 5;                       // the object moves to a layer that misses the floor
  world.SetLayerCollision(4, 0, false);  // the matrix drops the pair of an unmoved object
  Run(1.0f);
  EXPECT_GT(moved.Position().z, kFloorTop + 2.0f);
  EXPECT_GT(unmatched.Position().z, kFloorTop + 2.0f);
}

// A resting body is read in full only when something that places it changed; every kind of
// change must still reach it.
TEST_F(PhysicsWorldTest, EveryChangeThatPlacesARestingBodyReachesIt) {
  Floor();
  // Both holders changed as often, so that only the move from one to the other tells.
  SceneObject& holder = scene.Create("holder");
  holder.SetPosition({0, 0, 0});
  SceneObject& otherHolder = scene.Create("other holder");
  otherHolder.SetPosition({0, 8, 0});
  std::vector<SceneObject*> balls;
  for (int i = 0; i < 5; ++i) {
    // The balls lie at x = -8, -4, 0, 4 and 8, far enough apart not to touch. Each gets a
    // different change below, except ball 3, which is the control.
    SceneObject& b = Add("ball" + std::to_string(i), Ball(0.5f), {-8.0f + 4.0f * i, 0, 2});
    b.SetParent(&holder);
    balls.push_back(&b);
  }
  Run(2.0f);
  for (SceneObject* b : balls) ASSERT_TRUE(b->body->IsSleeping()) << b->name;

  const Vec3 wasTwo = balls[2]->Position();
  balls[0]->SetLocalPosition(balls[0]->LocalPosition() + Vec3{0, 3, 0});  // moved by game code
  balls[1]->body->SetColliderEnabled(false);                              // falls through
  // With false the local position is kept instead of the world position, so the ball jumps from
  // the holder at y = 0 to the one at y = 8. No position of the ball itself is set, which makes
  // this change easy to miss.
  balls[2]->SetParent(&otherHolder, false);                               // jumps with it
  const Vec3 wasThree = balls[3]->Position();
  balls[4]->SetActive(false);  // leaves the world
  world.Step(kDt);
  // The scene says where the objects are; the rays tell where their bodies went.
  const auto bodyAt = [&](const SceneObject& b, Vec3 at) {
    // Casts a ray down the column through `at`, from ten units above. It answers whether the body
    // is at that x and y, whatever its height, and independently of what the scene claims.
    return HitDistance(b, at - Vec3{0, 0, 10}, {0, 0, 1}).has_value();
  };
  EXPECT_TRUE(bodyAt(*balls[0], {-8, 3, 2.5f}));
  EXPECT_FALSE(bodyAt(*balls[0], {-8, 0, 2.5f}));
  EXPECT_NEAR(balls[2]->Position().y, 8.0f, 0.05f);
  EXPECT_TRUE(bodyAt(*balls[2], balls[2]->Position()));
  EXPECT_FALSE(bodyAt(*balls[2], wasTwo));
  EXPECT_FALSE(bodyAt(*balls[4], balls[4]->Position()));
  Run(1.0f);
  EXPECT_GT(balls[1]->Position().z, kFloorTop + 1.0f);
  // Exact, because the changes to the other balls must not disturb a resting body even by a
  // rounding error.
  EXPECT_EQ(balls[3]->Position(), wasThree);  // nothing of it changed

  // Ball 3 still hangs below this holder and moves from y = 0 to -4. Its own local position is
  // unchanged, so the move must be noticed through the parent.
  holder.SetPosition({0, -4, 0});  // a parent moved: its children ride along
  world.Step(kDt);
  EXPECT_NEAR(balls[3]->Position().y, -4.0f, 0.05f);
  EXPECT_TRUE(bodyAt(*balls[3], balls[3]->Position()));
  EXPECT_FALSE(bodyAt(*balls[3], wasThree));
}

TEST_F(PhysicsWorldTest, ObjectOnALayerOutsideTheRangeCollidesAsLayerZeroAndIsReported) {
  Floor(0);
  // The capture starts before the body is added, so the warning is caught whether adding or
  // stepping raises it.
  log::Capture capture;
  SceneObject& ball = scene.Create("odd");
  ball.layer = 40;
  world.AddBody(ball, Ball(0.5f), {.mass = 100.0f});
  Run(1.5f);
  EXPECT_NEAR(ball.Position().z, kFloorTop - 0.5f, 0.05f);
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "'odd' is on layer 40"));
}

TEST_F(PhysicsWorldTest, ColliderOffFallsThroughAndIsNotHitByRays) {
  Floor();
  SceneObject& ghost = Add("ghost", Ball(0.5f), {0, 0, 2});
  ghost.body->SetColliderEnabled(false);
  EXPECT_FALSE(HitDistance(ghost, {0, 0, -10}, {0, 0, 1}));
  Run(1.0f);
  EXPECT_GT(ghost.Position().z, kFloorTop + 2.0f);
  ghost.body->SetColliderEnabled(true);
  world.Step(kDt);
  // The ball may have moved during the last step, so the ray is aimed at where it is now.
  const Vec3 at = ghost.Position();
  EXPECT_TRUE(HitDistance(ghost, at - Vec3{0, 0, 10}, {0, 0, 1}));
}

TEST_F(PhysicsWorldTest, RaycastAllReportsEveryObjectOnceWithItsDistance) {
  SceneObject& near = Add("near", Cube(1.0f), {0, 0, 0}, Floating());
  SceneObject& far = Add("far", Cube(1.0f), {0, 0, 2}, Floating());
  ShapeDesc pair = Ball(0.5f);
  // The second ball of this part list lies right behind the first on the ray's path. Two pieces
  // are met, but the object may be listed once only.
  pair.parts.push_back({.primitive = Primitive::Sphere, .size = Vec3{0.5f}, .offset = {0, 0, 2}});
  SceneObject& twin = Add("twin", pair, {0, 0, 5}, Floating());
  Add("aside", Cube(1.0f), {3, 0, 2}, Floating());

  // The direction has length 2 on purpose: distances must still come out in world units. From z =
  // -10 the front faces lie at -0.5, 1.5 and 4.5, which gives 9.5, 11.5 and 14.5. The cube at x =
  // 3 begins at 2.5 and is missed.
  const std::vector<RayHit> hits = world.RaycastAll({0, 0, -10}, {0, 0, 2});
  ASSERT_EQ(hits.size(), 3u);
  for (const RayHit& h : hits) {
    const float expected = h.object == &near ? 9.5f : h.object == &far ? 11.5f : 14.5f;
    EXPECT_TRUE(h.object == &near || h.object == &far || h.object == &twin) << h.object->name;
    EXPECT_NEAR(h.distance, expected, 0.01f) << h.object->name;
    EXPECT_NEAR(h.point.z, -10.0f + expected, 0.01f);
    EXPECT_NEAR(h.normal.z, -1.0f, 0.01f);
  }
  // The nearest face is 9.5 away, so a range of 9 reaches nothing.
  EXPECT_TRUE(world.RaycastAll({0, 0, -10}, {0, 0, 1}, 9.0f).empty());
}

TEST_F(PhysicsWorldTest, RaycastNearestIsTheNearestAcceptedHitThatRaycastAllLists) {
  SceneObject& near = Add("near", Ball(0.5f), {0, 0, -2}, Floating());
  SceneObject& mid = Add("mid", Cube(1.0f), {0.2f, 0, 1}, Floating());
  SceneObject& far = Add("far", Ball(0.8f), {0, 0.1f, 5}, Floating());
  SceneObject& hidden = Add("hidden", Ball(0.5f), {0, 0, 0}, Floating());
  hidden.body->SetColliderEnabled(false);
  // The tag makes the closest ball, 7.5 away, one that the filter refuses, so the answer has to be
  // the cube behind it.
  near.tag = "skip";
  const Vec3 from{0, 0, -10};
  const Vec3 dir{0, 0, 1};
  auto all = world.RaycastAll(from, dir);
  // Holds `all` by reference, so it searches whatever list was stored last. The pointer it returns
  // points into that list and is invalid once `all` is assigned again.
  auto nearestListed = [&](auto accept) {
    const RayHit* best = nullptr;
    for (const RayHit& h : all)
      if (accept(*h.object) && (!best || h.distance < best->distance)) best = &h;
    return best;
  };
  const auto notSkipped = [](const SceneObject& o) { return o.tag != "skip"; };
  const auto got = world.RaycastNearest(from, dir, notSkipped);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->object, &mid);
  // Compared exactly: both calls have to agree on the hit to the last bit, not just roughly.
  EXPECT_EQ(got->distance, nearestListed(notSkipped)->distance);
  EXPECT_EQ(got->point, nearestListed(notSkipped)->point);
  EXPECT_EQ(world.RaycastNearest(from, dir, [](const SceneObject&) { return true; })->object,
            &near);
  EXPECT_EQ(
      world.RaycastNearest(from, dir, [&](const SceneObject& o) { return &o == &far; })->object,
      &far);
  EXPECT_FALSE(
      world.RaycastNearest(from, dir, [&](const SceneObject& o) { return &o == &hidden; }));
  // The closest accepted object is the cube at z = 1, 10.5 away, far beyond the range of 5.
  EXPECT_FALSE(world.RaycastNearest(from, dir, notSkipped, 5.0f))
      << "all accepted ones lie further";

  // Rays every way through a cluster: the nearest accepted hit is the one RaycastAll lists
  // nearest, whatever order the bodies are visited in.
  Random random(5);
  // The fixed seed gives the same cluster in each run. Balls and turned cubes overlap near the
  // origin, and each third object, 14 of the 40, carries the tag that the filter refuses.
  for (int i = 0; i < 40; ++i) {
    const Vec3 at{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)};
    SceneObject& o = Add("cluster", i % 2 ? Ball(0.6f) : Cube(1.0f), at, Floating());
    o.SetRotation(EulerDegrees(random.Range(0, 90), random.Range(0, 90), 0));
    if (i % 3 == 0) o.tag = "skip";
  }
  int hits = 0;
  for (int i = 0; i < 60; ++i) {
    const Vec3 origin{random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f), -12.0f};
    // From the plane z = -12 towards a point within 2 units of the centre. The vector is not
    // normalized, so its length differs from ray to ray.
    const Vec3 toward = Vec3{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f), 0} - origin;
    all = world.RaycastAll(origin, toward);
    const RayHit* want = nearestListed(notSkipped);
    const auto got = world.RaycastNearest(origin, toward, notSkipped);
    // ASSERT, because the lines below read through both results. A ray that meets nothing accepted
    // is fine as long as both calls say so.
    ASSERT_EQ(got.has_value(), want != nullptr) << "ray " << i;
    if (!want) continue;
    ++hits;
    EXPECT_EQ(got->object, want->object) << "ray " << i;
    EXPECT_EQ(got->distance, want->distance) << "ray " << i;
  }
  // Keeps the comparison meaningful: if nearly all rays missed, the loop would agree on empty
  // results and prove nothing.
  EXPECT_GT(hits, 20);
}

TEST_F(PhysicsWorldTest, InactiveObjectsNeitherMoveNorAreHitUntilActiveAgain) {
  SceneObject& parent = scene.Create("group");
  SceneObject& self = Add("self", Ball(0.5f), {0, 0, 0});
  SceneObject& child = Add("child", Ball(0.5f), {3, 0, 0});
  // This ball is switched off through its parent only; its own active flag is not touched. The
  // other one is switched off directly.
  child.SetParent(&parent);
  self.SetActive(false);
  parent.SetActive(false);
  Run(0.5f);
  for (SceneObject* o : {&self, &child}) {
    EXPECT_EQ(o->Position().z, 0.0f) << o->name;
    EXPECT_FALSE(HitDistance(*o, o->Position() - Vec3{0, 0, 10}, {0, 0, 1})) << o->name;
  }
  EXPECT_EQ(world.AwakeDynamicCount(), 0);
  self.SetActive(true);
  parent.SetActive(true);
  Run(0.5f);
  EXPECT_GT(self.Position().z, 2.0f);
  EXPECT_GT(child.Position().z, 2.0f);
}

TEST_F(PhysicsWorldTest, HidingAnObjectHidesItFromRaysAtOnce) {
  SceneObject& ball = Add("ball", Ball(0.5f), {0, 0, 0}, Floating());
  ASSERT_TRUE(HitDistance(ball, {0, 0, -10}, {0, 0, 1}));
  ball.SetActive(false);
  // No step lies between hiding and asking, so the ray must respect the change without waiting for
  // the simulation.
  EXPECT_FALSE(HitDistance(ball, {0, 0, -10}, {0, 0, 1}));
}

TEST_F(PhysicsWorldTest, KinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
  Floor();
  SceneObject& ball = Add("ball", Ball(0.5f), {2, 0, kFloorTop - 0.5f});
  SceneObject& paddle =
      Add("paddle", Cube(1.0f), {-2, 0, kFloorTop - 0.5f}, {.mass = 100.0f, .kinematic = true});
  ASSERT_TRUE(paddle.body->IsKinematic());
  for (int i = 1; i <= 120; ++i) {
    // Three units per second for 120 steps takes the paddle from x = -2 to x = 4, through the ball
    // that starts at x = 2.
    const Vec3 target{-2.0f + 3.0f * kDt * static_cast<float>(i), 0, kFloorTop - 0.5f};
    paddle.SetPosition(target);
    world.Step(kDt);
    ASSERT_EQ(paddle.Position(), target) << "the simulation never moves a kinematic object";
  }
  // Nobody set this velocity. It follows from the moves: 0.05 units in each step of 1/60 second
  // are 3 units per second.
  EXPECT_NEAR(paddle.body->Velocity().x, 3.0f, 0.05f);
  // Touching, the centres are 0.5 + 0.5 = 1 apart. The bound of 0.9 leaves room for a slight
  // overlap while pushing.
  EXPECT_GT(ball.Position().x, paddle.Position().x + 0.9f);
  EXPECT_GT(ball.Position().x, 4.0f);
}

TEST_F(PhysicsWorldTest, KinematicTogglingFreezesAndReleasesABody) {
  SceneObject& ball = Add("ball", Ball(0.5f), {0, 0, 0});
  Run(0.25f);
  ball.body->SetKinematic(true);
  const Vec3 held = ball.Position();
  Run(0.5f);
  EXPECT_EQ(ball.Position(), held);
  EXPECT_FALSE(ball.body->IsSleeping()) << "a kinematic body never sleeps";
  ball.body->SetKinematic(false);
  // The speed gained before the freeze must not come back on release; the ball starts falling
  // again from rest.
  EXPECT_EQ(ball.body->Velocity(), Vec3(0.0f));
  Run(0.25f);
  EXPECT_GT(ball.Position().z, held.z + 0.5f);
}

TEST_F(PhysicsWorldTest, WakingCallsReachASleepingBody) {
  Floor();
  SceneObject& pushed = Add("pushed", Ball(0.5f), {-3, 0, 2});
  SceneObject& held = Add("held", Ball(0.5f), {3, 0, 2});
  Run(2.0f);
  ASSERT_TRUE(pushed.body->IsSleeping());
  ASSERT_TRUE(held.body->IsSleeping());
  pushed.body->SetVelocity({5, 0, 0});
  // Checked before any step: setting a velocity wakes the body at once, and so does making it
  // kinematic below.
  EXPECT_FALSE(pushed.body->IsSleeping());
  held.body->SetKinematic(true);
  EXPECT_FALSE(held.body->IsSleeping());
  held.SetPosition({3, 4, 0});
  world.Step(kDt);
  // At 5 units per second one step covers about 0.083, so 0.05 shows that the push took effect and
  // leaves room for friction.
  EXPECT_GT(pushed.Position().x, -3.0f + 0.05f);
  EXPECT_EQ(held.Position(), Vec3(3, 4, 0));
}

TEST_F(PhysicsWorldTest, WhatRestsOnABodyFallsWhenTheBodyGoes) {
  Floor();
  SceneObject& support = Add("support", Cube(1.0f), {0, 0, kFloorTop - 0.5f});
  // The cube's top face is at z = 2, so the ball rests on it at 1.5. Once the cube is gone, the
  // floor catches the ball at 2.5.
  SceneObject& top = Add("top", Ball(0.5f), {0, 0, kFloorTop - 1.5f});
  Run(2.0f);
  ASSERT_TRUE(top.body->IsSleeping());
  ASSERT_NEAR(top.Position().z, kFloorTop - 1.5f, 0.05f);
  support.SetActive(false);
  Run(1.0f);
  EXPECT_NEAR(top.Position().z, kFloorTop - 0.5f, 0.05f);
}

// Bodies sleep one by one: a row of cubes touching each other is one heap to the physics
// library, yet moving one of them wakes only those it touches.
TEST_F(PhysicsWorldTest, MovingOneBodyOfARowWakesOnlyItsNeighbours) {
  Floor();
  std::vector<SceneObject*> row;
  for (int i = 0; i < 6; ++i)
    row.push_back(&Add("cube", Cube(1.0f), {-3.0f + 1.0f * static_cast<float>(i), 0, 2.4f}));
  Run(2.0f);
  for (SceneObject* o : row) ASSERT_TRUE(o->body->IsSleeping()) << "still awake at rest";
  const Vec3 far = row[5]->Position();
  // Lifting by 0.2 takes the cube off the floor and changes its contacts with cubes 0 and 2. Cube
  // 3 is left unchecked, since it touches cube 2, which is now awake.
  row[1]->SetPosition(row[1]->Position() + Vec3{0, 0, -0.2f});  // game code lifts it a little
  world.Step(kDt);
  EXPECT_FALSE(row[0]->body->IsSleeping());
  EXPECT_FALSE(row[2]->body->IsSleeping());
  EXPECT_TRUE(row[4]->body->IsSleeping());
  EXPECT_TRUE(row[5]->body->IsSleeping());
  Run(2.0f);
  EXPECT_EQ(world.AwakeDynamicCount(), 0);
  // The far end must not have moved at all, not even by being woken and settling again.
  EXPECT_EQ(row[5]->Position(), far);
}

// Each case takes the support from under a sleeping body in another way, acting before each of
// the first 90 steps; the body must fall to the floor, not stay where it slept.
struct SupportCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing. The step number lets a
  // case act once, at step 0, or go on acting in each step.
  void (*take)(SceneObject& support, int step);
};

void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.name; }

class PhysicsSupportTest : public PhysicsWorldTest,
                           public ::testing::WithParamInterface<SupportCase> {};

TEST_P(PhysicsSupportTest, SleepingBodyFallsWhenItsSupportGoes) {
  Floor();
  SceneObject& support = Add("support", Cube(1.0f), {0, 0, kFloorTop - 0.5f});
  // The support's top face is at z = 2 and half of this cube is 0.3, so it rests at 1.7. On the
  // floor it lies at 2.7, a full unit lower, so the final check cannot mistake one for the other.
  SceneObject& top = Add("top", Cube(0.6f), {0, 0, kFloorTop - 1.3f});
  Run(2.0f);
  ASSERT_TRUE(top.body->IsSleeping());
  ASSERT_TRUE(support.body->IsSleeping());
  ASSERT_NEAR(top.Position().z, kFloorTop - 1.3f, 0.05f);
  // The change is made before the step, as game code would do it, for 90 steps or 1.5 seconds. The
  // extra second afterwards gives the cube time to fall and settle.
  for (int i = 0; i < 90; ++i) {
    GetParam().take(support, i);
    world.Step(kDt);
  }
  Run(1.0f);
  EXPECT_NEAR(top.Position().z, kFloorTop - 0.3f, 0.05f) << "left floating";
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsSupportTest,
                         ::testing::Values(SupportCase{"hidden",
                                                       [](SceneObject& s, int i) {
                                                         if (i == 0) s.SetActive(false);
                                                       }},
                                           SupportCase{"moved_by_game_code",
                                                       [](SceneObject& s, int i) {
                                                         if (i == 0) s.SetPosition({6, 0, 2.5f});
                                                       }},
                                           SupportCase{"collider_off",
                                                       [](SceneObject& s, int i) {
                                                         if (i == 0)
                                                           s.body->SetColliderEnabled(false);
                                                       }},
                                           SupportCase{
                                               "made_kinematic_and_slid_out_slowly",
                                               [](SceneObject& s, int i) {
                                                 if (i == 0) s.body->SetKinematic(true);
                                                 // Slides 0.03 per step, 2.7 units in all. The two
                                                 // cubes stop overlapping at 0.5 + 0.3 = 0.8, after
                                                 // 27 steps, so the support leaves gradually and not
                                                 // in one jump.
                                                 s.SetPosition(s.Position() + Vec3{0.03f, 0, 0});
                                               }},
                                           SupportCase{"pushed_away_fast",
                                                       [](SceneObject& s, int i) {
                                                         if (i == 0)
                                                           s.body->SetVelocity({12, 0, 0});
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ball rolled into a resting one: where the struck ball ends up, whether it slept or not.
float StruckBallEnd(bool asleep) {
  // Builds its own scene and world instead of using the fixture, so that both runs start from the
  // same state and differ only in whether the struck ball sleeps.
  Scene scene;
  PhysicsWorld world(scene);
  SceneObject& floor = scene.Create("floor");
  floor.SetPosition({0, 0, kFloorTop + 0.5f});
  world.AddStaticBox(floor, {20, 20, 0.5f});
  SceneObject& resting = scene.Create("resting");
  resting.SetPosition({0, 0, 2});
  world.AddBody(resting, Ball(0.5f), {.mass = 100.0f});
  for (int i = 0; i < 120; ++i) world.Step(kDt);
  EXPECT_TRUE(resting.body->IsSleeping());
  // Setting a velocity wakes the body, and zero leaves it where it is. This gives the same resting
  // ball, only awake.
  if (!asleep) resting.body->SetVelocity({0, 0, 0});
  SceneObject& thrown = scene.Create("thrown");
  thrown.SetPosition({-3, 0, kFloorTop - 0.5f});
  // The centres are 3 apart and touch at 1, so the thrown ball has 2 units to go. At 8 units per
  // second that takes about 15 steps, which leaves the other half of the 30 steps for the struck
  // ball to move.
  world.AddBody(thrown, Ball(0.5f), {.mass = 100.0f}).SetVelocity({8, 0, 0});
  for (int i = 0; i < 30; ++i) world.Step(kDt);
  return resting.Position().x;
}

TEST(PhysicsSleep, MovingBodyThatHitsASleepingOneWakesAndPushesItAsIfAwake) {
  const float awake = StruckBallEnd(false);
  // First makes sure that the awake ball was really pushed; otherwise two balls that both stayed
  // put would count as equal.
  ASSERT_GT(awake, 0.3f);
  EXPECT_NEAR(StruckBallEnd(true), awake, 0.02f);
}

TEST_F(PhysicsWorldTest, StepOfASleepingWorldChangesNothing) {
  Floor();
  SceneObject& a = Add("a", Cube(1.0f), {0, 0, 2});
  // The ball falls onto the cube, so the sleeping world holds a stack with contacts between moving
  // bodies and not just things on the floor.
  SceneObject& b = Add("b", Ball(0.5f), {0, 0, 0});
  Run(2.0f);
  ASSERT_EQ(world.AwakeDynamicCount(), 0);
  const Vec3 pa = a.Position();
  const Quat ra = a.Rotation();
  const Vec3 pb = b.Position();
  Run(1.0f);
  // Exact comparisons: even a tiny correction by the solver in each step would make a resting pile
  // creep over time.
  EXPECT_EQ(a.Position(), pa);
  EXPECT_EQ(a.Rotation(), ra);
  EXPECT_EQ(b.Position(), pb);
  EXPECT_EQ(world.AwakeDynamicCount(), 0);
}

// A cup carried by its parent takes what lies in it along without waking it; what lies on the
// cup without riding with it is woken and falls when the cup moves away.
TEST_F(PhysicsWorldTest, BodiesCarriedByAMovingParentStayAsleep) {
  Floor();
  SceneObject& carrier = scene.Create("carrier");
  SceneObject& base = scene.Create("cup", &carrier);
  // Half the cup's height is 0.25, so its top face is at z = 2.5. Cubes of edge 0.6 rest on it at
  // 2.2, which is kFloorTop - 0.8.
  base.SetPosition({0, 0, kFloorTop - 0.25f});
  world.AddStaticBox(base, {1.5f, 1.5f, 0.25f});
  SceneObject& inside = Add("inside", Cube(0.6f), {0, 0, kFloorTop - 0.8f});
  // The carrier is at the origin, so the cube keeps its place when it becomes a child. The loose
  // cube stands on the same cup but has no parent.
  inside.SetParent(&carrier);
  SceneObject& loose = Add("loose", Cube(0.6f), {-1.0f, 0, kFloorTop - 0.8f});
  Run(2.0f);
  ASSERT_TRUE(inside.body->IsSleeping());
  ASSERT_TRUE(loose.body->IsSleeping());
  const Vec3 at = inside.Position();
  for (int i = 1; i <= 30; ++i) {
    // 0.1 per step for 30 steps, 3 units in all. The sleeping cube must arrive with the same shift
    // and without being woken in any step.
    carrier.SetPosition({0.1f * static_cast<float>(i), 0, 0});
    world.Step(kDt);
    ASSERT_TRUE(inside.body->IsSleeping()) << "woken by the carry, step " << i;
  }
  EXPECT_NEAR(inside.Position().x, at.x + 3.0f, 1e-4f);
  EXPECT_EQ(inside.Position().z, at.z);
  Run(1.0f);
  // The cup now spans x from 1.5 to 4.5, while the loose cube began at -1, so nothing is left
  // below it but the floor, where it lies at 2.7.
  EXPECT_NEAR(loose.Position().z, kFloorTop - 0.3f, 0.05f) << "the cup left it in the air";
}

// Each step reads the pose of a parent once for all the bodies below it; the bodies must still
// collide and meet rays where their own parents put them, step after step.
TEST_F(PhysicsWorldTest, BodiesBelowParentsFollowTheirMovesScaleAndActivity) {
  SceneObject& row = scene.Create("row");
  SceneObject& left = scene.Create("left", &row);
  SceneObject& right = scene.Create("right", &row);
  left.SetPosition({-4, 0, 0});
  right.SetPosition({4, 0, 0});
  SceneObject& wallL = scene.Create("wallL", &left);
  world.AddStaticBox(wallL, {0.5f, 0.5f, 0.5f});
  SceneObject& ballL = scene.Create("ballL", &left);
  // A local position: 3 units from its parent along y, so the ball has to follow both the row and
  // its own parent.
  ballL.SetLocalPosition({0, 3, 0});
  world.AddBody(ballL, Ball(0.5f), Floating());
  SceneObject& wallR = scene.Create("wallR", &right);
  world.AddStaticBox(wallR, {0.5f, 0.5f, 0.5f});
  auto hitAt = [&](const SceneObject& o, Vec3 at) {
    return HitDistance(o, at - Vec3{0, 0, 10}, {0, 0, 1});
  };
  for (int i = 1; i <= 20; ++i) {
    // Only the topmost object is moved, so the change has to pass through two levels to reach the
    // walls and the ball.
    row.SetPosition({0, 0.25f * static_cast<float>(i), 0});
    world.Step(kDt);
    const float y = 0.25f * static_cast<float>(i);
    ASSERT_TRUE(hitAt(wallL, {-4, y, 0})) << "step " << i;
    ASSERT_TRUE(hitAt(ballL, {-4, y + 3, 0})) << "step " << i;
    ASSERT_TRUE(hitAt(wallR, {4, y, 0})) << "step " << i;
    // The wall reaches only 0.5 to either side of its centre. A hit 1.5 behind it would mean that
    // the body stayed where an earlier step had put it.
    ASSERT_FALSE(hitAt(wallR, {4, y - 1.5f, 0})) << "left behind, step " << i;
  }
  // One parent grows: its bodies with it, the other's not.
  left.SetLocalScale(Vec3{3.0f});
  world.Step(kDt);
  // Three times the size puts the front face at z = -1.5 and the ray meets it after 8.5. The wall
  // under the other parent keeps its face at -0.5, 9.5 away.
  EXPECT_NEAR(hitAt(wallL, {-4, 5, 0}).value_or(0), 8.5f, 0.01f);
  EXPECT_NEAR(hitAt(wallR, {4, 5, 0}).value_or(0), 9.5f, 0.01f);
  // One parent goes: its bodies leave the world and what rested on them falls; the other's stay.
  SceneObject& onR = Add("onR", Ball(0.5f), {4, 5, -1.0f});
  // The grown wall's face is at z = -1.5, so this ball rests at -2. The ball on the other wall,
  // with its face at -0.5, rests at -1.
  SceneObject& onL = Add("onL", Ball(0.5f), {-4, 5, -2.0f});
  Run(1.0f);
  ASSERT_NEAR(onR.Position().z, -1.0f, 0.05f);
  ASSERT_NEAR(onL.Position().z, -2.0f, 0.05f);
  // Hides the parent only. The wall below it must leave the world, and the ball sleeping on it
  // must notice that its support is gone.
  right.SetActive(false);
  Run(0.5f);
  EXPECT_GT(onR.Position().z, 1.0f) << "held up by a body whose parent is gone";
  EXPECT_NEAR(onL.Position().z, -2.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, BodyAtRestOnASteepSlopeSlidesDown) {
  SceneObject& ramp = scene.Create("ramp");
  ramp.SetRotation(EulerDegrees(0, 45, 0));  // its top face tilts 45 degrees, downhill is -x
  ramp.SetPosition({0, 0, 3});
  world.AddStaticBox(ramp, {4, 2, 0.5f});
  // On the face, at rest.
  const Vec3 normal = ramp.Rotation() * Vec3{0, 0, -1};
  // Half the slab's thickness, 0.5, plus half the cube, 0.25, puts the cube's face exactly on the
  // slope, so it starts in contact and not with a drop.
  const Vec3 start = ramp.Position() + 0.75f * normal;
  SceneObject& box = Add("box", Cube(0.5f), start);
  box.SetRotation(ramp.Rotation());
  Run(0.5f);
  // Holding still at 45 degrees would take a friction coefficient of at least tan 45 = 1.
  EXPECT_LT(box.Position().x, start.x - 1.0f) << "stuck on a slope steeper than its friction holds";
}

TEST_F(PhysicsWorldTest, BodyMovedByGameCodeStaysThereWithTheVelocityGameCodeSet) {
  Floor();
  SceneObject& ball = Add("ball", Ball(0.5f), {0, 0, 2});
  Run(2.0f);
  ASSERT_TRUE(ball.body->IsSleeping());
  ball.SetPosition({5, 1, -1});
  // The jump itself must not turn into speed: 5 units along x in one step would be 300 units per
  // second. The body has to keep just the velocity set here.
  ball.body->SetVelocity({2, 0, 0});
  world.Step(kDt);
  // One step at 2 units per second adds 0.033 to the new position. The looser bound on z below
  // allows for one step of gravity.
  EXPECT_NEAR(ball.Position().x, 5.0f + 2.0f * kDt, 1e-3f);
  EXPECT_NEAR(ball.Position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(ball.Position().z, -1.0f, 0.02f);
  EXPECT_NEAR(ball.body->Velocity().x, 2.0f, 0.05f);
  ball.body->SetVelocity({0, 0, 0});
  Run(2.0f);
  EXPECT_NEAR(ball.Position().x, 5.0f, 0.05f);
  EXPECT_NEAR(ball.Position().z, kFloorTop - 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, ChildBodyFallsInWorldSpaceUnderATurnedParent) {
  SceneObject& parent = scene.Create("tray");
  parent.SetPosition({10, 0, 0});
  // The turn points the parent's own z axis away from the world's. A fall computed in local space
  // would carry the ball sideways, and x would leave 10.
  parent.SetRotation(EulerDegrees(0, 90, 30));
  SceneObject& ball = scene.Create("ball", &parent);
  world.AddBody(ball, Ball(0.5f), {.mass = 100.0f});
  Run(0.5f);
  EXPECT_NEAR(ball.Position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(ball.Position().y, 0.0f, 1e-3f);
  EXPECT_GT(ball.Position().z, 3.0f);
  // The fall is written to the child alone; a parent without a body must not be dragged along.
  EXPECT_EQ(parent.Position(), Vec3(10, 0, 0));
}

TEST_F(PhysicsWorldTest, ScaleChangeResizesTheCollider) {
  SceneObject& ball = Add("ball", Ball(0.5f), {0, 0, 0}, Floating());
  SceneObject& box = Add("box", Cube(1.0f), {0, 5, 0}, Floating());
  EXPECT_NEAR(HitDistance(ball, {-10, 0, 0}, {1, 0, 0}).value_or(0), 9.5f, 0.01f);
  ball.SetLocalScale(Vec3{2.0f});
  // Stretches one axis only. Half the length along x becomes 1.5, so the ray from the left meets
  // the box after 8.5, while the one along z still needs 9.5.
  box.SetLocalScale({3.0f, 1.0f, 1.0f});
  world.Step(kDt);
  EXPECT_NEAR(HitDistance(ball, {-10, 0, 0}, {1, 0, 0}).value_or(0), 9.0f, 0.01f);
  EXPECT_NEAR(HitDistance(box, {-10, 5, 0}, {1, 0, 0}).value_or(0), 8.5f, 0.03f);
  EXPECT_NEAR(HitDistance(box, {0, 5, -10}, {0, 0, 1}).value_or(0), 9.5f, 0.03f);
  ball.SetLocalScale(Vec3{0.0f});
  world.Step(kDt);
  // A collider scaled to nothing may be met as a speck close to the centre or be missed
  // altogether; value_or(10.0f) lets both pass. The position is checked too, since a division by
  // zero would show up there.
  EXPECT_GT(HitDistance(ball, {-10, 0, 0}, {1, 0, 0}).value_or(10.0f), 9.95f);
  EXPECT_EQ(ball.Position(), Vec3(0.0f));
  // Rescaled while it meets nothing (kinematic, collider off, as on its way to a box): once it
  // can be met again it has the size it was given.
  box.body->SetKinematic(true);
  box.body->SetColliderEnabled(false);
  // Several sizes in a row while the collider is off; the last one counts. An edge of 0.5 reaches
  // 0.25 to each side, so the ray then meets the box after 9.75.
  for (const float s : {2.0f, 1.0f, 0.5f}) {
    box.SetLocalScale(Vec3{s});
    world.Step(kDt);
  }
  box.body->SetColliderEnabled(true);
  world.Step(kDt);
  EXPECT_NEAR(HitDistance(box, {-10, 5, 0}, {1, 0, 0}).value_or(0), 9.75f, 0.03f);
  box.body->SetKinematic(false);
  // The same again for a body that is not kinematic. It floats, so it stays in the ray's path
  // while it has no collider, and an edge of 2 is met after 9.
  box.body->SetColliderEnabled(false);
  box.SetLocalScale(Vec3{2.0f});
  world.Step(kDt);
  box.body->SetColliderEnabled(true);
  world.Step(kDt);
  EXPECT_NEAR(HitDistance(box, {-10, 5, 0}, {1, 0, 0}).value_or(0), 9.0f, 0.03f);
}

TEST_F(PhysicsWorldTest, BodiesTurnAboutTheirCentreOfMass) {
  // One ball off the origin, and two balls either side of the same point.
  ShapeDesc single = One({.primitive = Primitive::Sphere, .size = Vec3{0.5f}, .offset = {2, 0, 0}});
  // Equal balls at x = 1 and x = 3 have their common centre at x = 2, the same as the single ball,
  // so one expectation serves both shapes.
  ShapeDesc pair = One({.primitive = Primitive::Sphere, .size = Vec3{0.5f}, .offset = {1, 0, 0}});
  pair.parts.push_back({.primitive = Primitive::Sphere, .size = Vec3{0.5f}, .offset = {3, 0, 0}});
  for (const ShapeDesc* shape : {&single, &pair}) {
    SceneObject& o = Add("spinner", *shape, {0, 0, 0}, Floating());
    o.body->SetAngularVelocity({0, 0, 2});
    Run(1.0f);
    // Works out from the object's pose where the point (2, 0, 0) of the shape is now. Turning
    // about the centre of mass leaves it in place, while the origin, 2 units away, travels round
    // it.
    const Vec3 centre = o.Position() + o.Rotation() * Vec3{2, 0, 0};
    EXPECT_NEAR(glm::length(centre - Vec3{2, 0, 0}), 0.0f, 0.01f);
    EXPECT_GT(glm::length(o.Position()), 1.0f) << "the origin swings round the centre";
    // Takes the body out so that the next shape does not start inside it.
    world.RemoveBody(o);
  }
}

TEST_F(PhysicsWorldTest, HeavierBodyKeepsMoreOfItsSpeed) {
  SceneObject& heavy = Add("heavy", Ball(0.5f), {-2, 0, 0}, Floating());
  SceneObject& light = Add("light", Ball(0.5f), {2, 0, 0}, Floating());
  heavy.body->SetMass(400.0f);
  EXPECT_EQ(heavy.body->Mass(), 400.0f);
  log::Capture capture;
  // A mass of zero is refused and the old value kept. In Bullet it would mean a body that does not
  // move.
  light.body->SetMass(0.0f);
  EXPECT_EQ(light.body->Mass(), 100.0f);
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "not positive"));
  heavy.body->SetVelocity({4, 0, 0});
  light.body->SetVelocity({-4, 0, 0});
  Run(1.5f);
  // Momentum before the hit is 400 * 4 - 100 * 4 = 1200. Shared by both it gives 1200 / 500 = 2.4,
  // and a perfectly springy hit would leave the heavy ball 0.8, so it goes on forwards in either
  // case. With equal masses it would not.
  EXPECT_GT(heavy.body->Velocity().x, 0.5f);
  EXPECT_GT(light.body->Velocity().x, heavy.body->Velocity().x);
}

TEST_F(PhysicsWorldTest, DestroyedObjectTakesItsBodyAlong) {
  SceneObject& gone = Add("gone", Ball(0.5f), {0, 0, 3}, Floating());
  SceneObject& keep = Add("keep", Ball(0.5f), {0, 0, 0}, Floating());
  ASSERT_EQ(world.BodyCount(), 2);
  // Destroying takes two stages. The object disappears from rays at once, and its body leaves the
  // world's count when the destroyed objects are collected.
  scene.Destroy(gone);
  const auto hits = world.RaycastAll({0, 0, -10}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object, &keep);
  scene.CollectDestroyed();
  EXPECT_EQ(world.BodyCount(), 1);
  EXPECT_EQ(keep.body->Owner().name, "keep");
  world.Step(kDt);
  EXPECT_EQ(world.RaycastAll({0, 0, -10}, {0, 0, 1}).size(), 1u);
  world.RemoveBody(keep);
  // Removing a body while its object lives on also clears the object's pointer, so game code can
  // test it for null.
  EXPECT_EQ(keep.body, nullptr);
  EXPECT_EQ(world.BodyCount(), 0);
  EXPECT_TRUE(world.RaycastAll({0, 0, -10}, {0, 0, 1}).empty());
}

// A body flying fast at a wall has a contact predicted for it in the step (Bullet's continuous
// collision), kept until the next step begins. The wall destroyed in between, the next step's
// pass over the contacts of carried bodies read the freed wall (AddressSanitizer's
// heap-use-after-free); with the wall gone, the ball flies on.
TEST_F(PhysicsWorldTest, WallDestroyedWhileAFastBodyHeadsForItLeavesNoContactBehind) {
  SceneObject& wall = scene.Create("wall");
  world.AddStaticBox(wall, {2, 2, 0.25f});
  SceneObject& ball = Add("ball", Ball(0.25f), {0, 0, -0.9f}, Floating());
  // One step at this speed covers 0.67 units, more than the 0.4 between the ball's surface and the
  // wall's face, so the contact comes up within a single step.
  ball.body->SetVelocity({0, 0, 40});
  // Something carried by a moving parent, so that the pass runs.
  SceneObject& carrier = scene.Create("carrier");
  carrier.SetPosition({10, 0, 0});
  SceneObject& rider = scene.Create("rider", &carrier);
  world.AddBody(rider, Ball(0.25f), Floating());
  world.Step(kDt);
  ASSERT_LT(ball.Position().z, -0.2f) << "the wall did not stop the ball";
  scene.Destroy(wall);
  scene.CollectDestroyed();
  // Moves the carrier between the steps, so that the next step has a carried body to deal with,
  // right after the wall was freed.
  carrier.SetPosition({11, 0, 0});
  world.Step(kDt);
  Run(0.2f);
  EXPECT_GT(ball.Position().z, 1.0f);
  EXPECT_EQ(rider.Position().x, 11.0f);
}

TEST(PhysicsLifetime, WorldAndSceneMayEndInEitherOrder) {
  {
    auto scene = std::make_unique<Scene>();
    auto world = std::make_unique<PhysicsWorld>(*scene);
    SceneObject& o = scene->Create("ball");
    world->AddBody(o, Ball(0.5f), {});
    // The world ends first and must clear the pointers in the objects it served. Destroying the
    // object afterwards must not reach back to the world that is gone.
    world.reset();
    EXPECT_EQ(o.body, nullptr);
    scene->Destroy(o);
    scene->CollectDestroyed();
  }
  {
    auto scene = std::make_unique<Scene>();
    PhysicsWorld world(*scene);
    world.AddBody(scene->Create("ball"), Ball(0.5f), {});
    // The scene ends first and its bodies have to go with it. The world then ends with the block,
    // when no scene is left to speak to.
    scene.reset();
    EXPECT_EQ(world.BodyCount(), 0);
  }
}

TEST_F(PhysicsWorldTest, ShapeWithNothingToCollideGetsASmallBallAndAWarning) {
  ShapeDesc drawnOnly = Ball(1.0f);
  drawnOnly.parts[0].collides = false;
  const ShapeDesc flat = Cube(0.0f);
  for (const ShapeDesc* shape : std::vector<const ShapeDesc*>{&drawnOnly, &flat}) {
    // A new capture for each shape, so that the warning raised for the first one cannot satisfy
    // the check for the second.
    log::Capture capture;
    SceneObject& o = Add("leaf", *shape, {0, 0, 0}, Floating());
    EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "no colliding part"));
    EXPECT_NEAR(HitDistance(o, {-10, 0, 0}, {1, 0, 0}).value_or(0), 9.75f, 0.01f);
    world.RemoveBody(o);
  }
}

TEST_F(PhysicsWorldTest, StaticBoxWithUnusableExtentsIsReportedAndStillStopsThings) {
  log::Capture capture;
  SceneObject& slab = scene.Create("slab");
  slab.SetPosition({0, 0, kFloorTop});
  // One negative and one zero extent. The object is still to act as a slab: the ball below has to
  // stop half a unit above it, nearly as if the slab had no thickness.
  world.AddStaticBox(slab, {3, -3, 0});
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "static box of 'slab'"));
  SceneObject& ball = Add("ball", Ball(0.5f), {0, 0, 0});
  Run(1.5f);
  EXPECT_NEAR(ball.Position().z, kFloorTop - 0.5f, 0.05f);
}

// Each case casts one ray at a shape of one part, sitting at the origin, from 10 units out.
struct ShapeCase {
  const char* name;
  // The meaning of size depends on the primitive: half-axes for a sphere, full edges for a box,
  // radius and full height for a cylinder or cone. A capsule's second number is its straight part
  // only, so {0.5, 1.0} reaches 0.5 + 0.5 = 1 from the centre.
  ShapePart part;
  Vec3 scale;
  Vec3 rayOrigin;  // the ray points at the origin's side of it along one axis
  Vec3 rayDir;
  std::optional<float> distance;  // nothing: the ray must pass through
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PhysicsShapeTest : public PhysicsWorldTest,
                         public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PhysicsShapeTest, ColliderMatchesThePart) {
  const ShapeCase& c = GetParam();
  SceneObject& o = scene.Create(c.name);
  // The scale is set before the body is added, so the collider is built at its final size and the
  // ray can be cast without a step.
  o.SetLocalScale(c.scale);
  world.AddBody(o, One(c.part), Floating());
  const std::optional<float> d = HitDistance(o, c.rayOrigin, c.rayDir);
  // Compares first whether there is a hit at all, since a miss is the right answer for holes and
  // notches. A miss prints as -1.
  ASSERT_EQ(d.has_value(), c.distance.has_value()) << d.value_or(-1);
  if (c.distance) {
    EXPECT_NEAR(*d, *c.distance, 0.03f);
  }
}

// The origins lie 10 units out along one axis, so an expected distance is 10 minus how far the
// shape reaches towards the ray.
constexpr Vec3 kOne{1.0f};
constexpr Vec3 kFromLeft{-10, 0, 0};
constexpr Vec3 kFromBelow{0, -10, 0};
constexpr Vec3 kFromFront{0, 0, -10};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kIn{0, 0, 1};

// The box turned by 90 degrees about z shows its long edge along y: 10 - 2 / 2 = 9. In the
// stretched case the turn comes before the scale, so an edge of 1 becomes 3 along y and is met
// after 8.5. The cone's radius at mid-height is half of 0.5, which gives 9.75. The notch and hole
// cases expect a miss: one convex hull round a star, heart or torus would close these gaps, so
// such shapes need several pieces.
INSTANTIATE_TEST_SUITE_P(
    Parts, PhysicsShapeTest,
    ::testing::Values(
        ShapeCase{"sphere",
                  {.primitive = Primitive::Sphere, .size = {0.6f, 0, 0}},
                  kOne,
                  kFromLeft,
                  kRight,
                  9.4f},
        ShapeCase{"ellipsoid",
                  {.primitive = Primitive::Sphere, .size = {0.5f, 2.0f, 1.0f}},
                  kOne,
                  kFromBelow,
                  kUp,
                  8.0f},
        ShapeCase{"ellipsoid depth",
                  {.primitive = Primitive::Sphere, .size = {0.5f, 2.0f, 1.0f}},
                  kOne,
                  kFromFront,
                  kIn,
                  9.0f},
        ShapeCase{"box",
                  {.primitive = Primitive::Box, .size = {2.0f, 1.0f, 0.5f}},
                  kOne,
                  kFromLeft,
                  kRight,
                  9.0f},
        ShapeCase{
            "box turned",
            {.primitive = Primitive::Box, .size = {2.0f, 1.0f, 0.5f}, .rotationDeg = {0, 0, 90}},
            kOne,
            kFromBelow,
            kUp,
            9.0f},
        ShapeCase{
            "box turned, stretched",
            {.primitive = Primitive::Box, .size = {1.0f, 0.5f, 0.5f}, .rotationDeg = {0, 0, 90}},
            {1, 3, 1},
            kFromBelow,
            kUp,
            8.5f},
        ShapeCase{"box offset",
                  {.primitive = Primitive::Box, .size = kOne, .offset = {0, 0, 2}},
                  kOne,
                  kFromFront,
                  kIn,
                  11.5f},
        ShapeCase{"cylinder end",
                  {.primitive = Primitive::Cylinder, .size = {0.5f, 2.0f, 0}},
                  kOne,
                  kFromBelow,
                  kUp,
                  9.0f},
        ShapeCase{"cylinder side",
                  {.primitive = Primitive::Cylinder, .size = {0.5f, 2.0f, 0}},
                  kOne,
                  kFromLeft,
                  kRight,
                  9.5f},
        ShapeCase{"cone base",
                  {.primitive = Primitive::Cone, .size = {0.5f, 2.0f, 0}},
                  kOne,
                  kFromBelow,
                  kUp,
                  9.0f},
        ShapeCase{"cone waist",
                  {.primitive = Primitive::Cone, .size = {0.5f, 2.0f, 0}},
                  kOne,
                  kFromLeft,
                  kRight,
                  9.75f},
        ShapeCase{"capsule",
                  {.primitive = Primitive::Capsule, .size = {0.5f, 1.0f, 0}},
                  kOne,
                  kFromBelow,
                  kUp,
                  9.0f},
        ShapeCase{"prism corner",
                  {.primitive = Primitive::Prism, .size = {1.0f, 1.0f, 0}, .sides = 6},
                  kOne,
                  {10, 0, 0},
                  {-1, 0, 0},
                  9.0f},
        ShapeCase{"star tip",
                  {.primitive = Primitive::Star, .size = {1.0f, 0.4f, 0.3f}},
                  kOne,
                  {0, 10, 0},
                  {0, -1, 0},
                  9.0f},
        ShapeCase{"star face",
                  {.primitive = Primitive::Star, .size = {1.0f, 0.4f, 0.3f}},
                  kOne,
                  {0, 0.8f, -10},
                  kIn,
                  9.85f},
        ShapeCase{"star notch",
                  {.primitive = Primitive::Star, .size = {1.0f, 0.4f, 0.3f}},
                  kOne,
                  {0, -0.6f, -10},
                  kIn,
                  std::nullopt},
        ShapeCase{"heart side",
                  {.primitive = Primitive::Heart, .size = {2.0f, 0, 0.4f}},
                  kOne,
                  {-10, 0.41f, 0},
                  kRight,
                  9.0f},
        ShapeCase{"heart face",
                  {.primitive = Primitive::Heart, .size = {2.0f, 0, 0.4f}},
                  kOne,
                  kFromFront,
                  kIn,
                  9.8f},
        ShapeCase{"heart notch",
                  {.primitive = Primitive::Heart, .size = {2.0f, 0, 0.4f}},
                  kOne,
                  {0, 0.8f, -10},
                  kIn,
                  std::nullopt},
        ShapeCase{"torus rim",
                  {.primitive = Primitive::Torus, .size = {1.0f, 0.25f, 0}},
                  kOne,
                  kFromLeft,
                  kRight,
                  8.75f},
        ShapeCase{"torus hole",
                  {.primitive = Primitive::Torus, .size = {1.0f, 0.25f, 0}},
                  kOne,
                  kFromBelow,
                  kUp,
                  std::nullopt},
        ShapeCase{"drawn only",
                  {.primitive = Primitive::Box, .size = kOne, .collides = false},
                  kOne,
                  {-10, 3, 0},
                  kRight,
                  std::nullopt}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in these names, so "star tip" becomes
      // "star_tip". The cast is needed because isalnum is undefined for negative values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Two balls apart, as pieces of their own and as one hull: the hull fills the gap between them.
TEST_F(PhysicsWorldTest, PartsOfOneHullGroupCollideAsOneHullAroundThem) {
  for (const int group : {0, 1}) {
    ShapeDesc pair;
    for (const float x : {-1.0f, 1.0f})
      pair.parts.push_back(
          {.primitive = Primitive::Sphere, .size = Vec3{0.5f}, .offset = {x, 0, 0}, .hull = group});
    SceneObject& o = Add("pair", pair, {0, 0, 0}, Floating());
    // The ray passes midway between the balls, which reach from x = -1.5 to -0.5 and from 0.5 to
    // 1.5. A hull round both has a radius of 0.5 there too and is met at y = 0.4; separate pieces
    // let the ray through.
    const std::optional<float> gap = HitDistance(o, {0, 0.4f, -10}, {0, 0, 1});
    EXPECT_EQ(gap.has_value(), group == 1) << "group " << group;
    // From the side both forms reach equally far, 1 + 0.5, so grouping must not change the outer
    // size.
    EXPECT_NEAR(HitDistance(o, {-10, 0, 0}, {1, 0, 0}).value_or(0), 8.5f, 0.03f);
    world.RemoveBody(o);
  }
}

// A level's worth of mixed objects poured into a walled tray.
class PhysicsPileTest : public PhysicsWorldTest {
 protected:
  // Thirteen shapes: round, flat-sided and hollow ones, then three made of several parts. Pour
  // takes them in turn, so changing their number or order changes the whole pile.
  static std::vector<ShapeDesc> Catalogue() {
    using P = Primitive;
    std::vector<ShapeDesc> c{
        Ball(0.6f),
        Cube(1.1f),
        One({.primitive = P::Cylinder, .size = {0.5f, 1.2f, 0}}),
        One({.primitive = P::Cone, .size = {0.6f, 1.2f, 0}}),
        One({.primitive = P::Capsule, .size = {0.4f, 0.8f, 0}}),
        One({.primitive = P::Prism, .size = {0.6f, 1.0f, 0}, .sides = 6}),
        One({.primitive = P::Star, .size = {0.8f, 0.35f, 0.35f}}),
        One({.primitive = P::Heart, .size = {1.4f, 0, 0.45f}}),
        One({.primitive = P::Torus, .size = {0.55f, 0.22f, 0}}),
        One({.primitive = P::Sphere, .size = {0.5f, 0.65f, 0.5f}}),
    };
    ShapeDesc dumbbell =
        One({.primitive = P::Cylinder, .size = {0.15f, 1.0f, 0}, .rotationDeg = {0, 0, 90}});
    for (const float x : {-0.5f, 0.5f})
      dumbbell.parts.push_back(
          {.primitive = P::Sphere, .size = {0.35f, 0, 0}, .offset = {x, 0, 0}});
    ShapeDesc mushroom =
        One({.primitive = P::Cylinder, .size = {0.2f, 0.6f, 0}, .offset = {0, -0.2f, 0}});
    mushroom.parts.push_back(
        {.primitive = P::Sphere, .size = {0.6f, 0.3f, 0.6f}, .offset = {0, 0.25f, 0}});
    // The stem is drawn but does not collide, so in the pile this object acts as a plain ball.
    ShapeDesc cherry = Ball(0.5f);
    cherry.parts.push_back({.primitive = P::Cylinder,
                            .size = {0.05f, 0.6f, 0},
                            .offset = {0, 0.7f, 0},
                            .collides = false});
    c.push_back(dumbbell);
    c.push_back(mushroom);
    c.push_back(cherry);
    return c;
  }

  void Tray() {
    auto wall = [&](Vec3 at, Vec3 half) {
      SceneObject& o = scene.Create("wall");
      o.SetPosition(at);
      world.AddStaticBox(o, half);
    };
    // Inside: x -5..5, y -6..6, down to the floor at z = kFloorTop.
    wall({0, 0, kFloorTop + 0.5f}, {6, 7, 0.5f});
    // AddStaticBox takes half extents: centre -5.5 plus 0.5 puts the inner face at x = -5. The
    // side walls reach from z = -8 to 4, past the floor's surface at 3, so no gap is left along
    // the edges.
    wall({-5.5f, 0, -2}, {0.5f, 7, 6});
    wall({5.5f, 0, -2}, {0.5f, 7, 6});
    wall({0, -6.5f, -2}, {6, 0.5f, 6});
    wall({0, 6.5f, -2}, {6, 0.5f, 6});
  }

  std::vector<SceneObject*> Pour(int count) {
    const std::vector<ShapeDesc> shapes = Catalogue();
    // A fixed seed, so each run pours the same pile and a failure can be repeated.
    Random random(7);
    std::vector<SceneObject*> pile;
    for (int i = 0; i < count; ++i) {
      // Layers of a 6 x 7 grid over the tray, from z = -3 down towards the floor.
      const Vec3 at{-4.0f + 1.6f * static_cast<float>(i % 6),
                    -4.8f + 1.6f * static_cast<float>((i / 6) % 7),
                    -3.0f + 1.6f * static_cast<float>(i / 42)};
      // Each layer holds 42 objects, 1.6 apart. Object 149 has column 149 % 6 = 5, row 24 % 7 = 3
      // and layer 149 / 42 = 3, which puts it at (4, 0, 1.8), still above the floor's surface at
      // 3.
      SceneObject& o = scene.Create("item");
      o.SetPosition(at);
      o.SetRotation(EulerDegrees(random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)));
      // Scales between 0.85 and 1.15 make nearly each object a size of its own. Turn and scale are
      // set before the body is added.
      o.SetLocalScale(Vec3{random.Range(0.85f, 1.15f)});
      world.AddBody(o, shapes[static_cast<std::size_t>(i) % shapes.size()], {.mass = 100.0f});
      pile.push_back(&o);
    }
    return pile;
  }
};

TEST_F(PhysicsPileTest, PouredPileSettlesInTheTrayWithinTwoSecondsThenSleeps) {
  Tray();
  const std::vector<SceneObject*> pile = Pour(150);
  Run(2.0f);
  int moving = 0;
  for (const SceneObject* o : pile) {
    const Vec3 p = o->Position();
    EXPECT_LT(p.z, kFloorTop) << "fell through the floor";
    EXPECT_LT(std::abs(p.x), 5.0f) << "left the tray";
    EXPECT_LT(std::abs(p.y), 6.0f) << "left the tray";
    // After two seconds a body may still be awake, but it has to be nearly still. Those awake and
    // faster than these limits count as moving.
    const bool slow =
        glm::length(o->body->Velocity()) < 0.5f && glm::length(o->body->AngularVelocity()) < 1.0f;
    if (!o->body->IsSleeping() && !slow) ++moving;
  }
  EXPECT_EQ(moving, 0);
  Run(1.0f);
  // The stricter demand comes a second later: nothing may be awake, so a pile that trembles below
  // the speed limits fails here.
  EXPECT_EQ(world.AwakeDynamicCount(), 0);
}

}  // namespace
}  // namespace eng

namespace eng::physics {
namespace {

// The copies of a type at one size share one collider; any other size or set of pieces gets its
// own, and a collider no body holds any more is dropped from the cache.
TEST(ColliderCache, SharesOneColliderPerSetOfPiecesAndSize) {
  ShapeDesc ring;
  ring.parts.push_back({.primitive = Primitive::Torus, .size = {0.55f, 0.18f, 0}});
  ShapeDesc ball;
  ball.parts.push_back({.primitive = Primitive::Sphere, .size = {0.5f, 0.5f, 0.5f}});
  const std::vector<ConvexPiece> ringPieces = ConvexPieces(ring);
  const std::vector<ConvexPiece> ballPieces = ConvexPieces(ball);
  // The key is a digest of the pieces that the caller works out once and hands to each Get along
  // with the pieces themselves.
  const std::size_t ringKey = ColliderCache::KeyOf(ringPieces);
  EXPECT_NE(ringKey, ColliderCache::KeyOf(ballPieces));

  ColliderCache cache;
  auto a = cache.Get(ringPieces, ringKey, Vec3{1.0f});
  auto b = cache.Get(ringPieces, ringKey, Vec3{1.0f});
  // Compares pointers: the second request must return the same collider, not an equal copy.
  EXPECT_EQ(a, b);
  EXPECT_NE(cache.Get(ringPieces, ringKey, Vec3{1.2f}), a);
  // Pieces that only share the digest are still told apart.
  auto ballUnderRingKey = cache.Get(ballPieces, ringKey, Vec3{1.0f});
  EXPECT_NE(ballUnderRingKey, a);
  // A sphere with equal half-axes becomes Bullet's own sphere shape. Finding it here shows that
  // the collider was built from the ball's pieces although the ring's key was given.
  EXPECT_EQ(ballUnderRingKey->root->getShapeType(), SPHERE_SHAPE_PROXYTYPE);

  // Built as it would be alone.
  const Collider alone = BuildCollider(ringPieces, Vec3{1.0f});
  // Sharing must not change the physics: inertia and centre of mass have to equal those of a
  // collider built outside the cache.
  EXPECT_EQ(a->unitInertia, alone.unitInertia);
  EXPECT_EQ(a->centreOfMass.getOrigin(), alone.centreOfMass.getOrigin());
  EXPECT_EQ(a->children.size(), alone.children.size());

  // Unused entries make room: a run through many sizes keeps only those in use.
  a.reset();
  b.reset();
  ballUnderRingKey.reset();
  // Fifty sizes from 1.00 to 1.49, each result dropped at once. A cache that kept them all would
  // end with fifty entries or more.
  for (int i = 0; i < 50; ++i) cache.Get(ringPieces, ringKey, Vec3{1.0f + 0.01f * i});
  EXPECT_LE(cache.Size(), 2u);
}

// The contacts Bullet predicts for a fast body in a step stay in the world's list of contacts
// until the next step. A body that leaves the world meanwhile, the fast one or the one it heads
// for, must leave no contact in the list that names it: it may be freed before the next step,
// and the list is read between steps.
TEST(PhysicsContacts, BodyThatLeavesTheWorldTakesItsPredictedContactsAlong) {
  for (const bool removeWall : {true, false}) {
    // Uses Bullet bodies directly, without scene objects. The core is declared first and so ends
    // last, after the shapes and bodies on the stack; that is why both bodies are removed from it
    // before the loop body ends.
    WorldCore core;
    btBoxShape wallShape(btVector3(2, 2, 0.25f));
    // In Bullet a mass of zero makes a static body.
    btRigidBody wall(0.0f, nullptr, &wallShape);
    btSphereShape ballShape(0.25f);
    btVector3 inertia;
    ballShape.calculateLocalInertia(1.0f, inertia);
    btRigidBody ball(1.0f, nullptr, &ballShape, inertia);
    ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, -0.9f)));
    ball.setLinearVelocity(btVector3(0, 0, 40));
    // Bullet predicts contacts only for a body that moves further than this threshold in a step.
    // Here it is 40 / 60 = 0.67 against 0.25. The swept sphere is a little smaller than the ball.
    ball.setCcdMotionThreshold(0.25f);
    ball.setCcdSweptSphereRadius(0.2f);
    core.world.addRigidBody(&wall);
    core.world.addRigidBody(&ball);
    // With zero substeps Bullet makes one step of exactly the given time instead of collecting
    // time for fixed steps.
    core.world.stepSimulation(1.0f / 60.0f, 0);
    // Counts the contact manifolds that name `o` on either side; each comparison adds 0 or 1. It
    // compares addresses only, so it also works for a body that has just been removed.
    const auto naming = [&](const btCollisionObject& o) {
      int n = 0;
      btDispatcher& d = *core.world.getDispatcher();
      for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
        n += m.getBody0() == &o || m.getBody1() == &o;
      }
      return n;
    };
    // The predicted contact, and the pair's own now that the two meet.
    ASSERT_EQ(naming(wall), 2) << "no contact was predicted for the ball";
    btRigidBody& leaving = removeWall ? wall : ball;
    btRigidBody& staying = removeWall ? ball : wall;
    core.world.removeRigidBody(&leaving);
    // Asked before the next step, because the predicted contact would otherwise stay in the list
    // until that step begins.
    EXPECT_EQ(naming(leaving), 0) << (removeWall ? "the wall" : "the ball") << " left";
    core.world.stepSimulation(1.0f / 60.0f, 0);
    core.world.removeRigidBody(&staying);
    // With both bodies gone the list must be empty, so nothing is left that names either one when
    // they end with this pass of the loop.
    EXPECT_EQ(core.world.getDispatcher()->getNumManifolds(), 0);
  }
}

}  // namespace
}  // namespace eng::physics
