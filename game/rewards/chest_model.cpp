#include "game/rewards/chest_model.h"

#include <string>

#include "engine/app/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/renderer.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"

namespace tripile {
namespace {

// The chest's own axes: x to its right, y up, z away from the viewer (its front faces -z).
constexpr float kWidth = 7.0f;
constexpr float kHeight = 3.8f;
constexpr float kDepth = 4.4f;
constexpr float kLidDepth = 4.7f;
constexpr float kLidWidth = 7.3f;
constexpr float kLidThickness = 1.4f;
constexpr float kWall = 0.35f;
constexpr float kBandX = 2.3f;

eng::SceneObject& Part(Services& s, const std::string& name, eng::SceneObject& parent, int mesh,
                       eng::Vec3 at, eng::Quat rotation = eng::Quat{1, 0, 0, 0}) {
  eng::SceneObject& o = s.world.scene.Create(name, &parent);
  o.SetLocalPosition(at);
  o.SetLocalRotation(rotation);
  o.render.mesh = mesh;
  return o;
}

}  // namespace

eng::SceneObject& BuildChestModel(Services& s) {
  eng::Renderer& r = s.renderer;
  const eng::Color wood = palette::Rgb(196, 112, 54);
  const eng::Color woodDark = palette::Rgb(160, 84, 40);
  const eng::Color gold = palette::kGold;
  const eng::Color shine = palette::kGoldLight;

  eng::SceneObject& root = s.world.scene.Create("Chest");
  // The hinge first: the lid is its first child.
  eng::SceneObject& hinge = s.world.scene.Create("ChestHinge", &root);
  hinge.SetLocalPosition({0.0f, kHeight * 0.5f, kDepth * 0.5f});
  // The hinge's z axis runs along the chest's width, its x axis toward the chest's front.
  hinge.SetLocalRotation(eng::EulerDegrees(0.0f, 90.0f, 0.0f));
  eng::SceneObject& lid = s.world.scene.Create("ChestLid", &hinge);
  const int lidMesh = r.UploadMesh(
      eng::meshgen::RoundedBox({kLidDepth, kLidThickness, kLidWidth}, 0.45f, woodDark));
  Part(s, "ChestLidBody", lid, lidMesh, {kLidDepth * 0.5f, kLidThickness * 0.5f, 0.0f});
  const int lidBand = r.UploadMesh(
      eng::meshgen::RoundedBox({kLidDepth + 0.12f, kLidThickness + 0.08f, 0.55f}, 0.2f, gold));
  for (const float z : {-kBandX, kBandX})
    Part(s, "ChestLidBand", lid, lidBand, {kLidDepth * 0.5f, kLidThickness * 0.5f, z});
  const int clasp = r.UploadMesh(eng::meshgen::RoundedBox({0.3f, 0.9f, 1.0f}, 0.12f, shine));
  Part(s, "ChestClasp", lid, clasp, {kLidDepth + 0.1f, 0.1f, 0.0f});

  // The body: a box open at the top (the open box's opening faces its -z; turned to face up).
  const int bodyMesh = r.UploadMesh(eng::BuildOpenBox({kWidth, kDepth, kHeight}, kWall, wood));
  Part(s, "ChestBody", root, bodyMesh, {0.0f, 0.0f, 0.0f}, eng::EulerDegrees(90.0f, 0.0f, 0.0f));
  const int band =
      r.UploadMesh(eng::meshgen::RoundedBox({0.55f, kHeight + 0.06f, kDepth + 0.12f}, 0.2f, gold));
  for (const float x : {-kBandX, kBandX}) Part(s, "ChestBand", root, band, {x, 0.0f, 0.0f});
  const int lock = r.UploadMesh(eng::meshgen::RoundedBox({1.0f, 1.2f, 0.35f}, 0.15f, shine));
  Part(s, "ChestLock", root, lock, {0.0f, kHeight * 0.5f - 0.75f, -kDepth * 0.5f - 0.15f});

  // The treasure: a golden heap and a few coins on it, just below the rim.
  const int heap = r.UploadMesh(
      eng::meshgen::Ellipsoid({kWidth * 0.42f, 0.9f, kDepth * 0.38f}, palette::kGoldDark));
  Part(s, "ChestTreasure", root, heap, {0.0f, kHeight * 0.5f - 0.7f, 0.0f});
  const int coin = r.UploadMesh(eng::meshgen::Cylinder(0.55f, 0.18f, gold));
  const eng::Vec3 coins[] = {{-1.6f, 0.15f, -0.6f}, {-0.3f, 0.3f, 0.4f},  {1.1f, 0.2f, -0.4f},
                             {2.0f, 0.05f, 0.6f},   {0.5f, 0.28f, -1.0f}, {-2.2f, 0.0f, 0.8f}};
  int i = 0;
  for (const eng::Vec3& c : coins) {
    Part(s, "ChestCoin" + std::to_string(i), root, coin, {c.x, kHeight * 0.5f - 0.15f + c.y, c.z},
         eng::EulerDegrees(static_cast<float>(i * 17 - 40), static_cast<float>(i * 40), 12.0f));
    ++i;
  }
  root.SetActive(false);
  return root;
}

}  // namespace tripile
