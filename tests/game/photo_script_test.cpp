/*
 * Checks the photo layout twice: first as bare grid arithmetic on nine plain objects, then on the
 * cast taken out of a running game scene. In the second test the objects are taken, arranged, left
 * for a second of world time, and only then framed by a camera whose projection gives their screen
 * positions. Each stage uses the positions the stage before left behind, so the steps cannot be
 * reordered.
 */
#include <gtest/gtest.h>

#include "content/object_types.h"
#include "engine/physics/rigid_body.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/shell/photo_script.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

bool Near(eng::Vec3 a, eng::Vec3 b) { return glm::length(a - b) < 1e-4f; }

TEST(PhotoScript, RowsOfEightFiveUnitsApartRiseInYAndTheNinthStartsTheSecondRow) {
  eng::Scene scene;
  PhotoScript photo;
  for (int i = 0; i < 9; ++i) photo.objects.push_back(&scene.Create("model"));
  photo.Arrange();
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(Near(photo.objects[static_cast<std::size_t>(i)]->Position(),
                     eng::Vec3{5.0f * static_cast<float>(i), 0, 0}))
        << i;
  EXPECT_TRUE(Near(photo.objects[8]->Position(), eng::Vec3{0, 5, 0}));
  // The next free slot follows the ninth object: index 8 is column 0 of the second row, at x 0 and
  // y 5, so a tenth would go to x 5, y 5.
  EXPECT_TRUE(Near(photo.nextPosition, eng::Vec3{5, 5, 0}));
}

// The whole cast from a real scene: every type once, turned to its bar angle, held still while
// the world runs on, everything else out of the picture, and all of it in the camera's view.
TEST(PhotoScript, EveryTypeIsLaidOutStillAndFramedAloneInTheScene) {
  GameFixture f;
  eng::Scene& scene = f.session().World().scene;
  PhotoScript photo;
  photo.objects = TakePhotoObjects(scene, *f.session().Scene().pooler);
  photo.Arrange();
  const auto& types = content::ObjectTypes();
  ASSERT_EQ(photo.objects.size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    const SelectableObject* s = photo.objects[i]->GetBehaviour<SelectableObject>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->objectType, types[i].name);
    // A quaternion and its negation are the same turn, so the dot product may come out as 1 or -1;
    // an absolute value near 1 means equal rotations.
    const float turn =
        glm::dot(photo.objects[i]->Rotation(), eng::EulerDegrees(types[i].endRotation));
    EXPECT_NEAR(std::fabs(turn), 1.0f, 1e-4f) << types[i].name;
    ASSERT_NE(s->body, nullptr);
    EXPECT_TRUE(s->body->IsKinematic()) << types[i].name;
  }
  std::vector<eng::Vec3> before;
  for (const eng::SceneObject* o : photo.objects) before.push_back(o->Position());
  f.Seconds(1.0f);
  for (std::size_t i = 0; i < photo.objects.size(); ++i)
    EXPECT_TRUE(Near(photo.objects[i]->Position(), before[i])) << types[i].name << " moved";

  int shown = 0;
  // A hidden object or one without a mesh adds 0, a drawable one adds 1.
  for (const auto& o : scene.Objects()) shown += o->ActiveInHierarchy() && o->render.mesh >= 0;
  EXPECT_EQ(shown, static_cast<int>(types.size())) << "only the cast is in the picture";

  const eng::Vec2 size{1600, 640};
  const eng::Camera camera =
      FrameObjects(photo.objects, f.session().Scene().camera.rotation, size, 1.0f);
  // Each bound starts at the opposite edge, so the first projected point inside the picture
  // replaces it.
  float left = size.x, right = 0, top = size.y, bottom = 0;
  for (const eng::SceneObject* o : photo.objects) {
    const eng::Vec2 p = camera.WorldToScreen(o->Position(), size);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(right, size.x);
  EXPECT_GT(top, 0.0f);
  EXPECT_LT(bottom, size.y);
  EXPECT_GT(right - left, 0.8f * size.x) << "the grid fills the picture's width";
  EXPECT_LT(camera.WorldToScreen(photo.objects[0]->Position(), size).y, size.y)
      << "the first row is at the bottom";
  // Screen y grows downward, so the first row, lowest in the world, has the larger y.
  EXPECT_GT(camera.WorldToScreen(photo.objects[0]->Position(), size).y,
            camera.WorldToScreen(photo.objects[8]->Position(), size).y);
}

}  // namespace
}  // namespace tripile::testing
