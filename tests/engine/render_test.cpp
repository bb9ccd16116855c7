// The renderer's pieces: meshes made in code, the shadow volume, the headless renderer, particle
// bursts, and real offscreen frames read back pixel by pixel.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/color.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/showcase.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// ---------------------------------------------------------------------------------------------
// Meshes

ShapePart Part(Primitive p, Vec3 size, int sides = 5, float radius = 0.0f) {
  // What size means depends on the primitive: a sphere takes its radius from x when y and z are 0,
  // a box takes full edge lengths, a cylinder takes radius and height. sides matters to prisms and
  // stars, radius to the rounding of boxes.
  ShapePart part;
  part.primitive = p;
  part.size = size;
  part.sides = sides;
  part.radius = radius;
  part.color = Color{0.2f, 0.4f, 0.6f, 1.0f};
  return part;
}

// Goes through BuildMesh like a shape of many parts, so tests of single primitives also cover the
// path that joins parts.
MeshData One(ShapePart part) { return BuildMesh(ShapeDesc{{part}}); }

// closed is false for a surface that is not held to the edge check of OpenEdges; tolerance is the
// slack allowed on each bound, in world units.
struct MeshCase {
  std::string name;
  MeshData mesh;
  Vec3 min, max;  // the bounds the size asks for
  bool closed = true;
  float tolerance = 0.01f;
};

std::vector<MeshCase> MeshCases() {
  using P = Primitive;
  // The star has one point straight up at 0.6. Its widest points lie 18 degrees above the
  // horizontal, at x = 0.6 cos 18 = 0.571, and its lowest ones 54 degrees below it, at y = -0.6
  // sin 54 = -0.485, so the box around it is not symmetric in y.
  const float star18 = 0.6f * std::cos(glm::radians(18.0f));
  const float star54 = 0.6f * std::sin(glm::radians(54.0f));
  const float heart = 0.5f * 28.923f / 32.0f;  // half the height of a heart 1 wide
  // A prism of radius 0.5 has a corner on the +x axis. Six sides reach x from -0.5 to 0.5, three
  // sides only from -0.25 to 0.5, and both reach z = 0.5 sin 60 = 0.433 either way.
  const float hex = 0.5f * std::sin(glm::radians(60.0f));
  // A quarter turn about z swaps the x and y extents: half sizes 0.5, 0.1, 0.2 become 0.1, 0.5,
  // 0.2. Around the offset (1, 2, 3) that gives x 0.9 to 1.1, y 1.5 to 2.5 and z 2.8 to 3.2, which
  // also shows that the turn comes before the move.
  ShapePart turned = Part(P::Box, {1.0f, 0.2f, 0.4f}, 5, 0.05f);
  turned.offset = {1, 2, 3};
  turned.rotationDeg = {0, 0, 90};
  // The bounds are worked out from the sizes by hand, not read from the builder. For the torus,
  // ring radius plus tube radius gives 0.5 + 0.15 = 0.65. The box with rounding 3 must still
  // measure 0.2 in height, so too large a radius may not swell or fold it.
  return {
      {"sphere", One(Part(P::Sphere, {.5f, 0, 0})), {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}},
      {"ellipsoid", One(Part(P::Sphere, {.5f, .3f, .4f})), {-.5f, -.3f, -.4f}, {.5f, .3f, .4f}},
      {"rounded box",
       One(Part(P::Box, {1, .6f, .8f}, 5, .1f)),
       {-.5f, -.3f, -.4f},
       {.5f, .3f, .4f}},
      {"sharp box", One(Part(P::Box, {1, 1, 1})), {-.5f, -.5f, -.5f}, {.5f, .5f, .5f}},
      {"box rounded past its size",
       One(Part(P::Box, {1, .2f, 1}, 5, 3)),
       {-.5f, -.1f, -.5f},
       {.5f, .1f, .5f}},
      {"cylinder", One(Part(P::Cylinder, {.4f, 1, 0})), {-.4f, -.5f, -.4f}, {.4f, .5f, .4f}},
      {"cone", One(Part(P::Cone, {.5f, 1.2f, 0})), {-.5f, -.6f, -.5f}, {.5f, .6f, .5f}},
      {"torus", One(Part(P::Torus, {.5f, .15f, 0})), {-.65f, -.15f, -.65f}, {.65f, .15f, .65f}},
      {"capsule", One(Part(P::Capsule, {.3f, .6f, 0})), {-.3f, -.6f, -.3f}, {.3f, .6f, .3f}},
      {"hexagonal prism",
       One(Part(P::Prism, {.5f, .8f, 0}, 6)),
       {-.5f, -.4f, -hex},
       {.5f, .4f, hex}},
      {"triangular prism",
       One(Part(P::Prism, {.5f, .8f, 0}, 3)),
       {-.25f, -.4f, -hex},
       {.5f, .4f, hex}},
      {"star",
       One(Part(P::Star, {.6f, .3f, .25f}, 5)),
       {-star18, -star54, -.125f},
       {star18, .6f, .125f},
       true,
       0.03f},
      {"heart", One(Part(P::Heart, {1, 0, .3f})), {-.5f, -heart, -.15f}, {.5f, heart, .15f}},
      {"part moved and turned", One(turned), {.9f, 1.5f, 2.8f}, {1.1f, 2.5f, 3.2f}},
      {"panel", BuildRoundedPanel({4, 6, .5f}, .8f, Color{1}), {-2, -3, -.25f}, {2, 3, .25f}},
      {"open box",
       BuildOpenBox({3, 2, 1.5f}, .15f, Color{1}),
       {-1.5f, -1, -.75f},
       {1.5f, 1, .75f},
       false},
  };
}

// Every edge of a closed surface is shared by exactly two triangles running it opposite ways,
// once vertices at the same place count as one.
std::string OpenEdges(const MeshData& mesh) {
  // Along a hard crease the same place holds several vertices with different normals, so raw
  // indices would make a closed box look torn. Positions are therefore numbered by place.
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> id(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // Rounding to a grid of 0.0001 absorbs float noise: 0.5 and 0.50001 become 5000 and 5000.1 and
    // both round to 5000.
    const Vec3 p = mesh.positions[i] * 1e4f;
    const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    // emplace leaves an existing key alone and returns its entry, so later vertices at a place get
    // the number of the first; a new place gets the next free number.
    id[i] = ids.emplace(key, int(ids.size())).first->second;
  }
  std::map<std::pair<int, int>, int> directed;
  // Writing the test as t + 2 < size keeps it right for an empty index list, where size - 2 would
  // wrap around in unsigned arithmetic.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k)
      ++directed[{id[mesh.indices[t + std::size_t(k)]],
                  id[mesh.indices[t + std::size_t((k + 1) % 3)]]}];
  int bad = 0;
  for (const auto& [edge, count] : directed) {
    const auto back = directed.find({edge.second, edge.first});
    // A hole leaves edges without a partner, and a flipped triangle runs an edge in the same
    // direction as its neighbour, giving a count of 2. A tetrahedron with one face removed has 9
    // directed edges left, 3 of them without an opposite, so the text reads "3 of 9".
    if (count != 1 || back == directed.end() || back->second != 1) ++bad;
  }
  return bad == 0 ? ""
                  : std::to_string(bad) + " of " + std::to_string(directed.size()) +
                        " edges not shared by one opposite triangle";
}

TEST(MeshBuilder, EveryShapeIsAClosedOutwardSurfaceOfItsSize) {
  for (const MeshCase& c : MeshCases()) {
    SCOPED_TRACE(c.name);
    const MeshData& mesh = c.mesh;
    // These checks are ASSERTs because the loops below index positions and normals through the
    // index list; a bad count or index has to stop the test before it reads out of range.
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    EXPECT_LE(mesh.TriangleCount(), 2000u) << "tessellation out of bounds";
    for (const std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.positions.size());
    for (const Vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);

    const Bounds b = MeshBounds(mesh);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.min[axis], c.min[axis], c.tolerance) << "axis " << axis;
      EXPECT_NEAR(b.max[axis], c.max[axis], c.tolerance) << "axis " << axis;
    }
    // Each triangle winds the way its vertex normals point (the renderer culls the other way).
    int inward = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      const std::uint32_t a = mesh.indices[t], bi = mesh.indices[t + 1], ci = mesh.indices[t + 2];
      // The cross product points to the side from which the corners run counter-clockwise. Its dot
      // product with the summed vertex normals is positive when winding and normals agree. A
      // triangle without area gives 0 and is counted as a failure too.
      const Vec3 face = glm::cross(mesh.positions[bi] - mesh.positions[a],
                                   mesh.positions[ci] - mesh.positions[a]);
      const Vec3 normal = mesh.normals[a] + mesh.normals[bi] + mesh.normals[ci];
      if (glm::dot(face, normal) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << "triangles wound against their normals";
    if (c.closed) {
      EXPECT_EQ(OpenEdges(mesh), "");
    }
  }
}

TEST(MeshBuilder, VerticesTakeTheirPartsColours) {
  ShapePart body = Part(Primitive::Sphere, {0.6f, 0, 0});
  body.color = {1, 0, 0, 1};
  ShapePart stalk = Part(Primitive::Cylinder, {0.05f, 0.4f, 0});
  stalk.color = {0, 1, 0, 1};
  stalk.offset = {0, 0.85f, 0};
  const MeshData mesh = BuildMesh({{body, stalk}});
  int red = 0, green = 0;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // The sphere ends at y = 0.6 and the stalk spans 0.85 plus or minus 0.2, from 0.65 to 1.05. No
    // vertex lies in the gap, so height alone tells the parts apart; the small margin covers
    // rounding at the pole.
    const bool onStalk = mesh.positions[i].y > 0.6f + 1e-4f;
    ASSERT_EQ(mesh.colors[i], onStalk ? stalk.color : body.color) << "vertex " << i;
    ++(onStalk ? green : red);
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(green, 0);
}

TEST(MeshBuilder, UnbuildablePartsAreLeftOutWithAWarning) {
  log::Capture capture;
  // A box of height 0 has no volume to build. It is dropped by itself: the sphere beside it
  // remains, and a shape made of nothing else gives an empty mesh.
  ShapePart flat = Part(Primitive::Box, {1, 0, 1});
  const MeshData mesh = BuildMesh({{flat, Part(Primitive::Sphere, {0.5f, 0, 0})}});
  EXPECT_TRUE(capture.ContainsSubstring(log::Level::Warning, "box part"));
  const Bounds b = MeshBounds(mesh);
  EXPECT_NEAR(b.max.x, 0.5f, 1e-3f) << "the sphere stays";
  EXPECT_TRUE(BuildMesh({{flat}}).positions.empty());
}

// The nearest triangle a ray along +z through (x, y) meets: its depth and its face normal.
struct Hit {
  // The starting depth lies behind every mesh used here, so any triangle met replaces it; a ray
  // that meets nothing returns 1e9 and a zero normal.
  float z = 1e9f;
  Vec3 normal{0.0f};
};
Hit CastAlongZ(const MeshData& mesh, float x, float y) {
  Hit hit;
  const Vec2 p{x, y};
  auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
               c = mesh.positions[mesh.indices[t + 2]];
    // Twice the signed area of the triangle as seen along z. Near 0 the triangle is edge-on to the
    // ray, and dividing by it below would give meaningless weights.
    const float area = cross(Vec2(b - a), Vec2(c - a));
    if (std::abs(area) < 1e-9f) continue;
    // u, v and w are the weights of a, b and c at p. Dividing by the signed area makes them
    // positive inside for either winding, so back faces are hit as well. With a = (0,0), b =
    // (1,0), c = (0,1) and p = (0.25,0.25) they are 0.5, 0.25 and 0.25.
    const float u = cross(Vec2(c - b), p - Vec2(b)) / area;
    const float v = cross(Vec2(a - c), p - Vec2(c)) / area;
    const float w = 1.0f - u - v;
    if (u < 0 || v < 0 || w < 0) continue;
    const float z = u * a.z + v * b.z + w * c.z;
    // The ray comes from far down the z axis, so the smallest z is met first. The normal is taken
    // from the winding, not from the vertex normals.
    if (z < hit.z) hit = {z, glm::normalize(glm::cross(b - a, c - a))};
  }
  return hit;
}

TEST(MeshBuilder, OpenBoxOpensTowardTheCamera) {
  const Vec3 size{3, 2, 1.5f};
  const float wall = 0.15f;
  const MeshData box = BuildOpenBox(size, wall, Color{1.0f});
  // Looking along +z into the box, the first thing met is its floor at the far side, facing back.
  for (const Vec2 at : {Vec2{0, 0}, Vec2{1.2f, 0.7f}, Vec2{-1.2f, -0.7f}}) {
    const Hit inside = CastAlongZ(box, at.x, at.y);
    // The back plane is at z = 0.75, so the inner face of the floor is expected at 0.75 - 0.15 =
    // 0.6. A lid over the opening would be met first, near -0.75.
    EXPECT_NEAR(inside.z, size.z * 0.5f - wall, 1e-3f);
    EXPECT_LT(inside.normal.z, -0.99f);
  }
  // x = 1.5 - 0.075 = 1.425 runs down the middle of the side wall, whose front edge must lie at z
  // = -0.75.
  const Hit rim = CastAlongZ(box, size.x * 0.5f - wall * 0.5f, 0.0f);
  EXPECT_NEAR(rim.z, -size.z * 0.5f, 1e-3f) << "the walls reach the opening";
}

TEST(MeshBuilder, SmoothedNormalsCloseTheCreasesOfASharpBox) {
  const MeshData box = One(Part(Primitive::Box, {2, 1, 1}));
  const std::vector<Vec3> smooth = SmoothedNormals(box);
  ASSERT_EQ(smooth.size(), box.positions.size());
  for (std::size_t i = 0; i < smooth.size(); ++i) {
    // The signs of a corner's position give its diagonal whatever the box measures: (1, 0.5, 0.5)
    // expects (0.577, 0.577, 0.577). The box is twice as long in x, so a smoothing that weighted
    // faces by area would lean away from this.
    const Vec3 corner = glm::sign(box.positions[i]);
    EXPECT_LT(glm::length(smooth[i] - glm::normalize(corner)), 1e-4f) << "vertex " << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Shadow volume

// Where an object is small on screen it is drawn with a coarser mesh of the same shape.
TEST(MeshBuilder, ShapesComeWithCoarserLevelsOfTheSameSize) {
  for (const ShapePart& part :
       {Part(Primitive::Sphere, {0.6f, 0, 0}), Part(Primitive::Box, {1.2f, 1.2f, 1.2f}, 5, 0.18f),
        Part(Primitive::Torus, {0.5f, 0.25f, 0}), Part(Primitive::Star, {0.9f, 0.4f, 0.35f}),
        Part(Primitive::Heart, {1.5f, 0, 0.45f}), Part(Primitive::Cone, {0.6f, 1.1f, 0})}) {
    SCOPED_TRACE(PrimitiveName(part.primitive));
    const MeshData full = One(part);
    ASSERT_NE(full.coarse, nullptr);
    const MeshData& coarse = *full.coarse;
    EXPECT_LT(coarse.TriangleCount() * 2, full.TriangleCount());
    const Vec3 size = MeshBounds(full).Size();
    // Coarser facets cut inside the curve, so some loss of size is allowed: for the sphere the
    // diagonal of the bounds is about 2.08, and the limit of 8 percent is about 0.17.
    EXPECT_LT(glm::length(MeshBounds(coarse).Size() - size), 0.08f * glm::length(size));
    // A third level is optional, but where there is one it must be cheaper still.
    if (coarse.coarse) {
      EXPECT_LT(coarse.coarse->TriangleCount(), coarse.TriangleCount());
    }
  }
  // A mesh put together by hand has no coarser level, and appending does not carry one along.
  MeshData sum;
  // The appended sphere has a coarse level of its own. Carried over, it would stand for just one
  // piece of the sum, and a distant object would lose the others.
  sum.Append(One(Part(Primitive::Sphere, {0.6f, 0, 0})));
  EXPECT_EQ(sum.coarse, nullptr);
}

TEST(ShadowFrustum, HoldsEveryCasterAndIsEmptyWithoutOne) {
  const Vec3 toLight = LightRig{}.toKey;
  const std::vector<Sphere> casters = {
      {{-6, -7, 2}, 0.7f}, {{6, 7, 2.5f}, 0.8f}, {{0, 9, 2}, 1.5f}, {{3, -11, 1}, 1.0f}};
  const ShadowFrustum f = FitShadowFrustum(toLight, casters, 1024);
  ASSERT_GT(f.texelSize, 0.0f);
  // Builds two axes across the light. With the light's own direction they give six extreme points
  // per sphere, so the test covers the whole radius and not just the centres. The cross product
  // needs a light that is not parallel to the y axis.
  const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, -toLight));
  const Vec3 up = glm::cross(-toLight, right);
  for (const Sphere& s : casters)
    for (const Vec3 d : {right, -right, up, -up, toLight, -toLight}) {
      // The components are compared without dividing by w, which an orthographic projection leaves
      // at 1. The depth axis counts as well: a caster cut off in depth would cast no shadow.
      const Vec4 clip = f.viewProjection * Vec4(s.centre + d * s.radius, 1.0f);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(clip[axis], -1.0f);
        EXPECT_LE(clip[axis], 1.0f);
      }
    }
  // A texel size of 0 is the sign of an empty volume; the fitted one above must be greater than 0.
  EXPECT_EQ(FitShadowFrustum(toLight, {}, 1024).texelSize, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Headless renderer

TEST(NullRenderer, HandsOutIdsAndCountsWhatItWasGiven) {
  NullRenderer r;
  const MeshData sphere = One(Part(Primitive::Sphere, {1, 0, 0}));
  // Meshes and textures are numbered separately, each from 0. Refused uploads return -1 and use up
  // no number, so three mesh uploads leave a count of 2.
  EXPECT_EQ(r.UploadMesh(sphere), 0);
  EXPECT_EQ(r.UploadMesh(sphere), 1);
  EXPECT_EQ(r.UploadMesh(MeshData{}), -1);
  const std::uint8_t texel = 255;
  EXPECT_EQ(r.UploadTexture(1, 1, &texel, true), 0);
  EXPECT_EQ(r.UploadTexture(0, 1, &texel, true), -1);
  UiDrawList ui;
  ui.quads.resize(3);
  FrameDesc frame;
  frame.viewport = {270, 480};
  frame.items.resize(5);
  frame.particles.resize(2);
  // The frame holds a pointer to the list, so ui has to outlive the Render call.
  frame.ui = &ui;
  r.Render(frame);
  EXPECT_EQ(r.MeshCount(), 2);
  EXPECT_EQ(r.TextureCount(), 1);
  EXPECT_EQ(r.FrameCount(), 1);
  EXPECT_EQ(r.LastItemCount(), 5u);
  EXPECT_EQ(r.LastParticleCount(), 2u);
  EXPECT_EQ(r.LastUiQuadCount(), 3u);
  EXPECT_EQ(r.ViewportSize(), Vec2(270, 480));
  Image image;
  // Nothing is drawn without a GPU, so reading back reports failure instead of handing out a blank
  // picture.
  EXPECT_FALSE(r.ReadPixels(image));
}

// ---------------------------------------------------------------------------------------------
// Particle bursts

class Particles : public ::testing::Test {
 protected:
  // Order matters: the system is built from scene and random and is destroyed before them, as
  // members go in reverse. It sits behind a pointer so that a test can end it while the scene
  // lives on.
  Random random;
  Scene scene;
  std::unique_ptr<ParticleSystem> system = std::make_unique<ParticleSystem>(scene, random);
  SceneObject& box = scene.Create("box");
  ParticleBurstSettings settings;

  std::vector<ParticleQuad> Quads() const {
    std::vector<ParticleQuad> out;
    system->Collect(out);
    return out;
  }
};

TEST_F(Particles, ABurstFliesOutInTheScreenPlaneShrinkingAndFading) {
  box.SetPosition({2, 9, 1});
  ParticleEmitter& emitter = system->AddEmitter(box, settings);
  EXPECT_EQ(box.particles, &emitter);
  EXPECT_FALSE(system->AnyAlive());
  emitter.Play();
  ASSERT_EQ(Quads().size(), std::size_t(settings.count));
  // A unit vector (0.357² + 0.934² is about 1) from the scene toward the tilted camera. Movement
  // at right angles to it stays in the plane of the screen.
  const Vec3 toCamera{0.0f, -0.357f, -0.934f};
  std::vector<ParticleQuad> before = Quads();
  for (const ParticleQuad& q : before) EXPECT_LT(glm::length(q.position - box.Position()), 0.5f);
  Vec3 spread{0.0f};
  for (int frame = 0; frame < 10; ++frame) {
    system->Update(1.0f / 60.0f);
    const std::vector<ParticleQuad> now = Quads();
    ASSERT_EQ(now.size(), before.size());
    // Comparing by index relies on Collect giving the particles in the same order each frame and
    // on none dying during these ten frames, a sixth of a second; the size check above guards the
    // second point.
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_LT(now[i].size, before[i].size);
      EXPECT_LT(now[i].color.a, before[i].color.a);
    }
    before = now;
  }
  for (const ParticleQuad& q : before) {
    const Vec3 away = q.position - box.Position();
    EXPECT_GT(glm::length(away), 0.2f);
    EXPECT_NEAR(glm::dot(away, toCamera), 0.0f, 1e-3f) << "left the screen plane";
    spread += glm::normalize(away);
  }
  // Unit directions spread evenly round a circle cancel to about 0, while particles all flying one
  // way would add up to count. A quarter of count leaves room for random scatter.
  EXPECT_LT(glm::length(spread), 0.25f * float(settings.count)) << "lopsided burst";
  // The limit of 60 frames, one second, makes a burst that does not end fail the next check
  // instead of hanging the test.
  for (int frame = 0; frame < 60 && system->AnyAlive(); ++frame) system->Update(1.0f / 60.0f);
  EXPECT_FALSE(system->AnyAlive());
  EXPECT_TRUE(Quads().empty());
}

TEST_F(Particles, GravityPullsDownTheScreen) {
  settings.gravity = 20.0f;
  system->AddEmitter(box, settings).Play();
  for (int frame = 0; frame < 15; ++frame) system->Update(1.0f / 60.0f);
  Vec3 mean{0.0f};
  // Dividing by the configured count gives a true mean only while the whole burst is alive, here
  // after a quarter of a second. The outward flight largely cancels in the mean, so what remains
  // is the fall.
  for (const ParticleQuad& q : Quads()) mean += q.position / float(settings.count);
  // Up on the screen is not world y, because the camera is tilted. This vector is perpendicular to
  // the direction toward the camera used in the burst test: -0.934 × 0.357 + 0.357 × 0.934 = 0.
  const Vec3 screenUp = glm::normalize(Vec3{0.0f, 0.934f, -0.357f});
  EXPECT_LT(glm::dot(mean - box.Position(), screenUp), -0.1f);
}

TEST_F(Particles, EmittersGoWithTheirObjectsAndTheirSystem) {
  SceneObject& other = scene.Create("other");
  system->AddEmitter(box, settings).Play();
  ParticleEmitter& second = system->AddEmitter(other, settings);
  EXPECT_EQ(&system->AddEmitter(other, settings), &second) << "one emitter per object";
  EXPECT_EQ(system->EmitterCount(), 2u);
  // Destroying an object takes its emitter along once the scene collects it. The burst that was
  // playing belonged to box and the other emitter was not started, so nothing is alive afterwards,
  // and the Update has to cope with the removal.
  scene.Destroy(box);
  scene.CollectDestroyed();
  EXPECT_EQ(system->EmitterCount(), 1u);
  EXPECT_FALSE(system->AnyAlive());
  system->Update(0.1f);
  // The system goes first this time: it must clear the pointer it left in the surviving object,
  // which would otherwise dangle.
  system.reset();
  EXPECT_EQ(other.particles, nullptr);
  scene.Destroy(other);
  scene.CollectDestroyed();  // the destroy hook must not reach the freed system
}

// ---------------------------------------------------------------------------------------------
// Offscreen frames

// Runs on desktop GL and on GLES 3.0 (the phone path), where the machine offers it.
class OffscreenRender : public ::testing::TestWithParam<bool> {
 protected:
  // Takes settings so that a test can choose outline or quality before the renderer exists. The
  // window comes first because the renderer needs its GL context.
  void Open(const GlRendererSettings& settings = {}) {
    WindowSettings ws;
    ws.width = 270;
    ws.height = 480;
    ws.title = "render test";
    ws.offscreen = true;
    ws.gles = GetParam();
    window = Window::Create(ws);
    if (!window) GTEST_SKIP() << "no offscreen GL window on this machine (SDL offscreen needs EGL)";
    if (window->IsGles() != GetParam()) GTEST_SKIP() << "this machine offers no such context";
    renderer = GlRenderer::Create(settings);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    // The renderer goes before the window, since deleting GL objects needs the context the window
    // holds. The log is read last, so errors logged during the release count as well.
    renderer.reset();
    window.reset();
    // GL errors of the first frames and shader trouble come out as error lines.
    for (const log::Line& line : capture.Lines())
      EXPECT_NE(line.level, log::Level::Error) << line.text;
  }

  FrameDesc Frame() const {
    FrameDesc f;
    f.camera = ShowcaseCamera();
    f.viewport = window->DrawableSize();
    f.clearTop = Hex(0x8ec5ff);
    f.clearBottom = Hex(0xffd6e8);
    return f;
  }
  // The point the camera looks at, in the middle of the picture.
  Vec3 Middle(const FrameDesc& f) const { return f.camera.position + f.camera.Forward() * 40.0f; }
  // The two dialects write to different names, so one run does not overwrite the pictures of the
  // other.
  std::string Png(const std::string& name) const {
    return "/tmp/tripile_render_" + name + (GetParam() ? "_gles" : "") + ".png";
  }

  // Uses EXPECT throughout, because ASSERT works only in functions that return void. A picture is
  // written when a name is given, for looking at by eye.
  Image Draw(const FrameDesc& f, const std::string& png = "") {
    renderer->Render(f);
    Image image;
    EXPECT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(image.width, int(f.viewport.x));
    EXPECT_EQ(image.height, int(f.viewport.y));
    if (!png.empty()) {
      EXPECT_TRUE(WritePng(Png(png), image));
    }
    return image;
  }
  // The colour goes into the mesh vertices, replacing the default from Part, so items can keep a
  // white tint.
  int Mesh(ShapePart part, Color color) {
    part.color = color;
    return renderer->UploadMesh(One(part));
  }

  // Declared first, so the capture is already listening when the window and the renderer are
  // created and is the last of the three to go.
  log::Capture capture;
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
};

INSTANTIATE_TEST_SUITE_P(Dialects, OffscreenRender, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles" : "Desktop"; });

// Compares colours without alpha; pixels read back are judged by what is seen.
float Distance(Vec4 a, Vec4 b) { return glm::length(Vec3(a) - Vec3(b)); }

UiQuad Quad(Vec2 min, Vec2 max, Color color) {
  UiQuad q;
  q.min = min;
  q.max = max;
  q.color = color;
  return q;
}

TEST_P(OffscreenRender, LitSphereUnderUiQuads) {
  Open();
  FrameDesc f = Frame();
  const int sphere = Mesh(Part(Primitive::Sphere, {3, 0, 0}), Hex(0xe63946));
  f.items.push_back({sphere, ComposeTRS(Middle(f), Quat{1, 0, 0, 0}, Vec3{1}), Color{1}, false});
  std::uint8_t coverage[8 * 8];
  for (int i = 0; i < 64; ++i) coverage[i] = i % 8 < 4 ? 255 : 0;  // left half covered
  const int text = renderer->UploadTexture(8, 8, coverage, true);
  ASSERT_GE(text, 0);

  // A quarter of the canvas: viewport pixel = canvas pixel / 4.
  UiDrawList ui;
  // The canvas is 1080 units wide and the viewport 270 pixels, so the scale is 0.25 and a canvas
  // height of 1920 fills the 480 pixels.
  ui.scale = 270.0f / 1080.0f;
  UiQuad flat = Quad({40, 40}, {360, 240}, {0.1f, 0.55f, 0.3f, 1.0f});
  flat.cornerRadius = 30;
  UiQuad glyph = Quad({40, 1500}, {360, 1820}, Hex(0x1d3557));
  glyph.texture = text;
  glyph.alphaTexture = true;
  UiQuad pie = Quad({600, 40}, {1000, 440}, Hex(0xff9f1c));
  pie.radialFill = 0.25f;
  UiQuad clipped = Quad({600, 1500}, {1000, 1820}, Hex(0x9b5de5));
  clipped.clipMin = {600, 1500};
  clipped.clipMax = {800, 1820};
  UiQuad shadow = Quad({40, 700}, {360, 900}, {0, 0, 0, 1});
  shadow.softness = 40;
  ui.quads = {flat, glyph, pie, clipped, shadow};

  // The same scene without UI is drawn first. It supplies the expected colour wherever a quad must
  // leave the picture untouched.
  const Image bare = Draw(f);
  f.ui = &ui;
  const Image image = Draw(f, "sphere");

  const Vec4 middle = image.At(135, 240);
  EXPECT_GT(middle.r, 0.4f) << "lit, not dark";
  EXPECT_GT(middle.r, 2.0f * middle.g);
  EXPECT_GT(middle.r, 2.0f * middle.b);
  const Vec4 top = image.At(135, 2), bottom = image.At(135, 477);
  // Colours in the frame are linear and pixels come back sRGB encoded, so expected values go
  // through EncodeSrgb before they are compared.
  EXPECT_LT(Distance(top, EncodeSrgb(f.clearTop)), Distance(top, EncodeSrgb(f.clearBottom)));
  EXPECT_LT(Distance(bottom, EncodeSrgb(f.clearBottom)), Distance(bottom, EncodeSrgb(f.clearTop)));

  // A marker no pixel can equal, as channels are not negative; real colours, black included,
  // remain usable as expectations.
  const Vec4 none{-1.0f};  // expect the picture without UI
  struct Probe {
    const char* what;
    int x, y;
    Vec4 expected;
  };
  // Probe positions are canvas units divided by 4. The pie's centre (800, 240) is pixel (200, 60),
  // so (225, 35) lies between twelve and three o'clock. The clip ends at 800 / 4 = 200, between
  // 175 and 225. Pixel (11, 11) is canvas (46, 46), about 34 units from the corner's centre (70,
  // 70) and so outside its radius of 30.
  const Probe probes[] = {
      {"flat quad", 50, 35, EncodeSrgb(flat.color)},
      {"outside its rounded corner", 11, 11, none},
      {"covered texels", 30, 415, EncodeSrgb(glyph.color)},
      {"uncovered texels", 70, 415, none},
      {"first quarter of the pie", 225, 35, EncodeSrgb(pie.color)},
      {"rest of the pie", 175, 85, none},
      {"pie after three o'clock", 225, 85, none},
      {"inside the clip", 175, 415, EncodeSrgb(clipped.color)},
      {"outside the clip", 225, 415, none},
      {"inside the soft edge", 50, 200, Vec4{0, 0, 0, 1}},
      {"the sphere, away from all quads", 135, 240, bare.At(135, 240)},
  };
  for (const Probe& p : probes) {
    const Vec4 want = p.expected == none ? bare.At(p.x, p.y) : p.expected;
    EXPECT_LT(Distance(image.At(p.x, p.y), want), 0.02f) << p.what;
  }
  // Halfway across a soft edge the quad covers about half.
  const Vec4 edge = image.At(50, 175), behind = bare.At(50, 175);
  // The quad's top edge is at 700 / 4 = 175, so this pixel sits just inside it. Black covering
  // 0.55 of the pixel leaves 0.45 of the green behind it.
  EXPECT_NEAR(edge.g, behind.g * 0.45f, 0.06f) << "soft edge";
}

// The first frame of a window run is the loading screen, a canvas over the background; the
// renderer builds the programs of meshes, shadows and particles only when a frame first needs
// them, and that frame must come out whole.
TEST_P(OffscreenRender, MeshesShadowsAndParticlesDrawAfterACanvasOnlyFirstFrame) {
  Open();
  FrameDesc f = Frame();
  UiDrawList ui;
  ui.scale = 270.0f / 1080.0f;
  ui.quads = {Quad({0, 0}, {1080, 300}, Hex(0x1d3557))};
  f.ui = &ui;
  const Image loading = Draw(f);
  EXPECT_LT(Distance(loading.At(135, 20), EncodeSrgb(Hex(0x1d3557))), 0.02f);
  const Vec4 background = loading.At(135, 240);

  const int sphere = Mesh(Part(Primitive::Sphere, {3, 0, 0}), Hex(0xe63946));
  f.items.push_back({sphere, ComposeTRS(Middle(f), Quat{1, 0, 0, 0}, Vec3{1}), Color{1}, false});
  // 5 units right and 6 down is about 7.8 from the middle, well outside the sphere's radius of 3
  // and below the bar at the top, so a change at that pixel comes from the particle.
  const Vec3 aside = Middle(f) + f.camera.Right() * 5.0f - f.camera.Up() * 6.0f;
  f.particles.push_back({aside, 3.0f, Hex(0xffee00)});
  const Image image = Draw(f);
  const Vec4 middle = image.At(135, 240);
  EXPECT_GT(middle.r, 2.0f * middle.g) << "the sphere is drawn lit";
  EXPECT_GT(Distance(middle, background), 0.2f);
  EXPECT_GT(renderer->LastStats().shadowCasters, 0);
  const Vec2 at = f.camera.WorldToScreen(aside, f.viewport);
  const Vec4 spark = image.At(int(at.x), int(at.y));
  EXPECT_GT(Distance(spark, loading.At(int(at.x), int(at.y))), 0.1f) << "the particle is drawn";
}

TEST_P(OffscreenRender, HeldObjectGetsARimOutsideItsSilhouette) {
  GlRendererSettings settings;
  settings.outlineWidth = 6.0f;  // 3 pixels on this 480-pixel-high frame
  Open(settings);
  FrameDesc f = Frame();
  const float radius = 2.0f;
  const int sphere = Mesh(Part(Primitive::Sphere, {radius, 0, 0}), Hex(0x4d96ff));
  f.items.push_back({sphere, ComposeTRS(Middle(f), Quat{1, 0, 0, 0}, Vec3{1}), Color{1}, false});
  // orthographicSize is half the height of the view in world units, so radius / orthographicSize
  // is the share of the half height, 240 pixels, that the sphere takes up.
  const float pixels = radius / f.camera.orthographicSize * f.viewport.y * 0.5f;
  // One and a half pixels left of the silhouette is the middle of the 3-pixel rim. The same pixel
  // is read without the outline too, which proves that the colour comes from the rim and not from
  // the background.
  const int x = int(135.0f - pixels - 1.5f);
  const Vec4 plain = Draw(f).At(x, 240);
  f.items.back().outline = true;
  const Vec4 held = Draw(f, "outline").At(x, 240);
  EXPECT_LT(Distance(held, EncodeSrgb(settings.outlineColor)), 0.08f);
  EXPECT_GT(Distance(plain, EncodeSrgb(settings.outlineColor)), 0.3f);
}

TEST_P(OffscreenRender, MirroredAndFadedItemsKeepTheirLook) {
  Open();
  FrameDesc f = Frame();
  const int sphere = Mesh(Part(Primitive::Sphere, {3, 0, 0}), Hex(0x3ddc97));
  // Replaces the whole item list on each call, so every reading shows one sphere alone over the
  // background.
  auto centreWith = [&](Vec3 scale, float alpha) {
    f.items = {
        {sphere, ComposeTRS(Middle(f), Quat{1, 0, 0, 0}, scale), Color{1, 1, 1, alpha}, false}};
    return Draw(f).At(135, 240);
  };
  const Vec4 plain = centreWith(Vec3{1}, 1.0f);
  // A scale of -1 on one axis reverses the winding of the triangles. Unless the renderer allows
  // for it, culling removes the front and shows the far inner side.
  const Vec4 mirrored = centreWith({-1, 1, 1}, 1.0f);
  const Vec4 faded = centreWith(Vec3{1}, 0.5f);
  f.items.clear();
  const Vec4 background = Draw(f).At(135, 240);
  EXPECT_LT(Distance(mirrored, plain), 0.03f) << "a negative scale shows the inside";
  // At alpha 0.5 the pixel should lie halfway between the background and the solid sphere, which
  // are both drawn here rather than assumed.
  EXPECT_LT(Distance(faded, glm::mix(background, plain, 0.5f)), 0.06f);
}

TEST_P(OffscreenRender, KeyLightCastsAShadowOnTheTray) {
  Open();
  FrameDesc f = Frame();
  const Vec3 middle = Middle(f);
  const float floorZ = middle.z, radius = 1.5f;
  ShapePart panel = Part(Primitive::Box, {24, 30, 0.5f});
  const int floor = Mesh(panel, Hex(0xf4f4f4));
  const int ball = Mesh(Part(Primitive::Sphere, {radius, 0, 0}), Hex(0xff9f1c));
  // The panel is 0.5 thick and moved 0.25 along +z, away from the camera, so its near face lies
  // exactly at floorZ. The ball's centre is one radius in front of that face, so the ball touches
  // the floor.
  f.items.push_back(
      {floor, ComposeTRS(middle + Vec3{0, 0, 0.25f}, Quat{1, 0, 0, 0}, Vec3{1}), Color{1}, false});
  const Vec3 centre = middle - Vec3{0, 0, radius};
  f.items.push_back({ball, ComposeTRS(centre, Quat{1, 0, 0, 0}, Vec3{1}), Color{1}, false});
  const Image image = Draw(f, "shadow");
  // Where the ray from the ball's centre away from the light meets the floor.
  const Vec3 away = -LightRig{}.toKey;
  // Solves centre.z + t * away.z = floorZ for t. The centre is 1.5 in front of the floor, so t =
  // 1.5 / away.z, which needs a light that is not parallel to the floor.
  const Vec3 shadow = centre + away * ((floorZ - centre.z) / away.z);
  const Vec2 s = f.camera.WorldToScreen(shadow, f.viewport);
  const Vec2 c = f.camera.WorldToScreen(centre, f.viewport);
  // Mirrors the shadow point about the ball: with c = (135, 240) and s = (150, 260) it gives (120,
  // 220). Both samples lie on the same white floor, so a difference in brightness comes from the
  // shadow.
  const Vec2 lit = c - (s - c);  // as far from the ball, toward the light
  const Vec4 dark = image.At(int(s.x), int(s.y)), bright = image.At(int(lit.x), int(lit.y));
  EXPECT_LT(dark.g, 0.85f * bright.g) << "shadow at " << s.x << "," << s.y;
}

// Low quality, for a software renderer: no multisampling, one shadow tap, coarse meshes for all;
// high quality: what the settings say, coarse meshes only for what is small on screen.
TEST_P(OffscreenRender, QualityLevelSetsSamplesAndWhichMeshesAreDrawn) {
  const ShapePart ball = Part(Primitive::Sphere, {1.0f, 0, 0});
  const MeshData full = One(ball);
  ASSERT_NE(full.coarse, nullptr);
  struct Case {
    RenderQuality quality;
    float scale;  // of the ball: 1 is about 40 pixels across here, 6 fills half the width
    std::size_t triangles;
  };
  // Low quality must take the coarse mesh even for a large ball. High quality takes the full mesh
  // when large and the coarse one when small, so both rules are seen apart.
  for (const Case& c : {Case{RenderQuality::Low, 6.0f, full.coarse->TriangleCount()},
                        Case{RenderQuality::High, 6.0f, full.TriangleCount()},
                        Case{RenderQuality::High, 1.0f, full.coarse->TriangleCount()}}) {
    SCOPED_TRACE(c.quality == RenderQuality::Low ? "low" : "high");
    GlRendererSettings settings;
    settings.quality = c.quality;
    Open(settings);
    // A skip or failed ASSERT inside Open returns from Open alone, so this test has to stop by
    // itself before it uses a renderer that was not created.
    if (!renderer) return;
    EXPECT_EQ(renderer->Quality(), c.quality);
    if (c.quality == RenderQuality::Low) {
      EXPECT_EQ(renderer->Samples(), 0);
    }
    FrameDesc f = Frame();
    const int mesh = renderer->UploadMesh(full);
    f.items.push_back(
        {mesh, ComposeTRS(Middle(f), Quat{1, 0, 0, 0}, Vec3{c.scale}), Color{1}, false});
    Draw(f);
    EXPECT_EQ(renderer->LastStats().triangles, int(c.triangles)) << "scale " << c.scale;
    // The + 1 turns the comparison into "at most the coarse count": shadows use a coarse mesh in
    // all three cases, also where the ball itself is drawn in full.
    EXPECT_LT(renderer->LastStats().shadowTriangles, int(full.coarse->TriangleCount()) + 1);
    // Released in this order before the next Open, which assigns the window first and would
    // otherwise drop the old context while the old renderer still needed it.
    renderer.reset();
    window.reset();
  }
  Open();
  if (renderer) {
    // Auto is a request, not a level to draw with: by the time the renderer exists it must have
    // settled on a real one.
    EXPECT_NE(renderer->Quality(), RenderQuality::Auto);
  }
}

TEST_P(OffscreenRender, ShowcaseSceneDrawsEveryPass) {
  Open();
  // The showcase uploads its meshes to this renderer, so the ids in its frame are valid for this
  // one alone.
  auto showcase = BuildShowcase(*renderer, window->DrawableSize());
  const Image image = Draw(showcase->frame, "showcase");
  const RenderStats stats = renderer->LastStats();
  EXPECT_GT(stats.shadowCasters, 0);
  // Each item is counted either as drawn or as culled, so an item lost on the way would break the
  // sum.
  EXPECT_EQ(stats.itemsDrawn, int(showcase->frame.items.size()) - stats.itemsCulled);
  std::set<std::uint32_t> colours;
  // Packs red, green and blue into one number, so (1, 2, 3) becomes 0x010203, and leaves alpha
  // out. A set then counts the distinct colours.
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    colours.insert(std::uint32_t(image.rgba[i]) << 16 | std::uint32_t(image.rgba[i + 1]) << 8 |
                   image.rgba[i + 2]);
  EXPECT_GT(colours.size(), 2000u) << "a shaded scene, not flat fills";
}

}  // namespace
}  // namespace eng
