// Value animations: the curves, completion, stopping without completion, sequences, and a tween
// that outlives its target.
#include <gtest/gtest.h>

#include "engine/app/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {
namespace {

// One frame at 60 Hz, so 15 frames make 0.25 s and 30 make 0.5 s.
constexpr float kStep = 1.0f / 60.0f;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutBack, Ease::OutBack}) {
    EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f);
  }
  struct Case {
    Ease ease;
    float t, expected;
  };
  // OutQuad is 1 - (1 - t)^2, which gives 1 - 0.25 = 0.75 at one half; InQuad is t^2, which gives
  // 0.25.
  const Case cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                        {Ease::InQuad, 0.5f, 0.25f},
                        {Ease::InOutBack, 0.5f, 0.5f},
                        {Ease::Linear, 0.3f, 0.3f}};
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
  // The back curves overshoot: past the end for OutBack, below the start early in InOutBack.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.15f), 0.0f);
}

class TweenTest : public ::testing::Test {
 protected:
  World world;
  // Declared after world because its initialiser creates the object in world's scene.
  SceneObject& obj = world.scene.Create("thing");
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kStep);
  }
};

TEST_F(TweenTest, AMoveReachesItsTargetOnTimeWithTheDefaultCurveAndCompletes) {
  bool done = false;
  world.tweens.Move(obj, {10, 0, 0}, 0.5f).OnComplete([&] { done = true; });
  Frames(15);  // half way: OutQuad is at 0.75
  // 0.75 of 10 is 7.5. One frame more or less would shift x by about 0.33, so the tolerance of 0.2
  // also catches a tween that starts a frame early or late.
  EXPECT_NEAR(obj.Position().x, 7.5f, 0.2f);
  EXPECT_FALSE(done);
  Frames(15);
  EXPECT_NEAR(obj.Position().x, 10.0f, 1e-4f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletionUnlessAskedTo) {
  bool done = false;
  Tween t = world.tweens.Scale(obj, Vec3{3.0f}, 1.0f);
  t.OnComplete([&] { done = true; });
  Frames(30);
  ASSERT_TRUE(t.IsPlaying());
  const float mid = obj.LocalScale().x;
  t.Kill(false);
  // Twice the half second that was left, so a tween still running would have moved the scale away
  // from mid.
  Frames(60);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(obj.LocalScale().x, mid);

  bool done2 = false;
  Tween u = world.tweens.MoveY(obj, 4.0f, 1.0f);
  u.OnComplete([&] { done2 = true; });
  // No frame runs in between: Kill(true) itself must set the end value and call the completion
  // handler.
  u.Kill(true);
  EXPECT_TRUE(done2);
  EXPECT_FLOAT_EQ(obj.Position().y, 4.0f);
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
  obj.SetRotation(YawDegrees(170.0f));
  // From 170 to -170 degrees is 20 degrees through 180 but 340 back through 0. Half way the short
  // turn faces 180, where the forward z is -1.
  world.tweens.Rotate(obj, YawDegrees(-170.0f), 0.2f).SetEase(Ease::Linear);
  Frames(6);  // half way: through 180, not back through 0
  const Vec3 fwd = obj.Rotation() * Vec3{0, 0, 1};
  EXPECT_LT(fwd.z, -0.99f);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  bool done = false;
  world.tweens.Move(obj, {5, 5, 5}, 0.3f).OnComplete([&] { done = true; });
  world.scene.Destroy(obj);
  // 0.5 s outlasts the 0.3 s move, so a tween that survived its target would have completed by
  // now.
  Frames(30);
  EXPECT_FALSE(done);
  EXPECT_EQ(world.tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderAndJoinsRunTogether) {
  float a = 0.0f, b = 0.0f;
  std::vector<std::string> order;
  // Passed where the other tweens take a scene object; the test holds it to the end, so the float
  // tweens keep a live target.
  auto life = std::make_shared<int>(0);
  Sequence s = world.tweens.NewSequence();
  s.Append(world.tweens.Float(
               life, [&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.2f))
      .Join(world.tweens.Float(
          life, [&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.2f))
      .AppendInterval(0.1f)
      .AppendCallback([&] { order.push_back("callback"); });
  Frames(6);  // 0.1 s: both under way together
  EXPECT_GT(a, 0.0f);
  EXPECT_NEAR(a, b, 1e-5f);
  EXPECT_TRUE(order.empty());
  // The joined pair takes 0.2 s and the interval 0.1 s, so the callback is due at 0.3 s, or frame
  // 18 of these 20.
  Frames(14);  // 0.33 s: steps done, the interval passed, the callback ran once
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(order, std::vector<std::string>{"callback"});
  Frames(30);
  EXPECT_EQ(order.size(), 1u);
}

TEST_F(TweenTest, KillTargetStopsOnlyThatObjectsTweens) {
  SceneObject& other = world.scene.Create("other");
  bool mineDone = false, otherDone = false;
  world.tweens.Move(obj, {1, 0, 0}, 0.2f).OnComplete([&] { mineDone = true; });
  world.tweens.Move(other, {1, 0, 0}, 0.2f).OnComplete([&] { otherDone = true; });
  // Both moves are equally long and neither has advanced yet, so the kill is what tells their
  // outcomes apart.
  world.tweens.KillTarget(obj);
  Frames(20);
  EXPECT_FALSE(mineDone);
  EXPECT_TRUE(otherDone);
}

}  // namespace
}  // namespace eng
