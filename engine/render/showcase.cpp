/*
 * Fills one FrameDesc with a fixed scene for the renderer. BuildShowcase sets the camera and
 * background, then the Add helpers upload meshes through the renderer and append items that refer
 * to them by handle, while AddBurst appends particles and AddUi fills the draw list the frame
 * points to. Depth is measured from kFloorZ, and a smaller z is nearer the camera. The scattered
 * parts draw from generators with fixed seeds, so the order of the Range calls is part of the
 * layout.
 */
#include "engine/render/showcase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace eng {
namespace {

constexpr float kFloorZ = 3.0f;

ShapePart Part(Primitive p, Vec3 size, std::uint32_t hex) {
  ShapePart part;
  part.primitive = p;
  part.size = size;
  part.color = Hex(hex);
  return part;
}

// One shape per object type, each with its own colour, about 1.4 units across.
std::vector<ShapeDesc> ObjectTypes() {
  std::vector<ShapeDesc> types;
  // Wraps one part in a ShapeDesc of its own. The order of these calls matters: AddPile picks
  // index 4, the heart, as the held object, and AddBoxesAndBar picks index 3, the star.
  auto single = [&](ShapePart part) { types.push_back({{part}}); };
  single(Part(Primitive::Sphere, {0.7f, 0, 0}, 0xff5a5f));
  ShapePart cube = Part(Primitive::Box, {1.2f, 1.2f, 1.2f}, 0x4d96ff);
  cube.radius = 0.22f;
  single(cube);
  single(Part(Primitive::Torus, {0.5f, 0.22f, 0}, 0xffd23f));
  ShapePart star = Part(Primitive::Star, {0.85f, 0.42f, 0.42f}, 0xff9f1c);
  star.sides = 5;
  single(star);
  single(Part(Primitive::Heart, {1.5f, 0, 0.5f}, 0xff70a6));
  single(Part(Primitive::Cone, {0.6f, 1.3f, 0}, 0x3ddc97));
  single(Part(Primitive::Capsule, {0.4f, 0.7f, 0}, 0x9b5de5));
  single(Part(Primitive::Cylinder, {0.55f, 1.0f, 0}, 0x2ec4b6));
  ShapePart prism = Part(Primitive::Prism, {0.65f, 0.8f, 0}, 0xf15bb5);
  prism.sides = 6;
  single(prism);
  ShapeDesc apple;
  apple.parts.push_back(Part(Primitive::Sphere, {0.65f, 0.6f, 0.65f}, 0x8ac926));
  ShapePart stalk = Part(Primitive::Cylinder, {0.06f, 0.35f, 0}, 0x8d5524);
  stalk.offset = {0, 0.7f, 0};
  apple.parts.push_back(stalk);
  ShapePart leaf = Part(Primitive::Sphere, {0.25f, 0.07f, 0.13f}, 0x2b9348);
  leaf.offset = {0.22f, 0.78f, 0};
  leaf.rotationDeg = {0, 0, 25};
  apple.parts.push_back(leaf);
  types.push_back(apple);
  return types;
}

Mat4 Place(Vec3 p, Vec3 eulerDeg = Vec3{0.0f}, Vec3 scale = Vec3{1.0f}) {
  return ComposeTRS(p, EulerDegrees(eulerDeg), scale);
}

void AddTray(Renderer& r, FrameDesc& f) {
  const int floor = r.UploadMesh(BuildRoundedPanel({13.0f, 14.0f, 0.6f}, 1.2f, Hex(0xdbe9ff)));
  f.items.push_back({floor, Place({0, -0.6f, kFloorZ + 0.3f}), Color{1.0f}, false});
  // The walls are centred on the floor's own centre at y -0.6: the ends at 6.65 and -7.85 both lie
  // 7.25 from it.
  const int side = r.UploadMesh(BuildRoundedPanel({0.7f, 14.6f, 1.6f}, 0.35f, Hex(0xaecbfa)));
  const int end = r.UploadMesh(BuildRoundedPanel({13.6f, 0.7f, 1.6f}, 0.35f, Hex(0xaecbfa)));
  f.items.push_back({side, Place({-6.8f, -0.6f, kFloorZ - 0.5f}), Color{1.0f}, false});
  f.items.push_back({side, Place({6.8f, -0.6f, kFloorZ - 0.5f}), Color{1.0f}, false});
  f.items.push_back({end, Place({0, 6.65f, kFloorZ - 0.5f}), Color{1.0f}, false});
  f.items.push_back({end, Place({0, -7.85f, kFloorZ - 0.5f}), Color{1.0f}, false});
}

int AddPile(Renderer& r, FrameDesc& f) {
  std::vector<int> meshes;
  for (const ShapeDesc& type : ObjectTypes()) meshes.push_back(r.UploadMesh(BuildMesh(type)));
  Random random(7);
  const int types = int(meshes.size());
  int n = 0;
  // Two loose layers, the upper one in the gaps of the lower.
  for (int layer = 0; layer < 2; ++layer) {
    // The column counts differ by one, which shifts the upper layer by half a step: before the
    // jitter, x is -4.35, -1.45, 1.45, 4.35 below and -2.9, 0, 2.9 above. The layers hold 20 and
    // 12 items.
    const int cols = layer == 0 ? 4 : 3, rows = layer == 0 ? 5 : 4;
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < cols; ++col) {
        const float x = (float(col) - float(cols - 1) * 0.5f) * 2.9f + random.Range(-0.3f, 0.3f);
        const float y =
            (float(row) - float(rows - 1) * 0.5f) * 2.6f - 0.6f + random.Range(-0.3f, 0.3f);
        const float z = kFloorZ - 0.75f - float(layer) * 1.0f;
        // Braces evaluate their arguments from left to right, so the three draws have a set order;
        // plain call parentheses would not promise that.
        const Vec3 turn{random.Range(-60.0f, 60.0f), random.Range(0.0f, 360.0f),
                        random.Range(-40.0f, 40.0f)};
        f.items.push_back(
            {meshes[std::size_t(n++ % types)], Place({x, y, z}, turn), Color{1.0f}, false});
      }
  }
  // The held object: lifted toward the camera, above the pile.
  f.items.push_back(
      {meshes[4], Place({1.2f, 0.8f, kFloorZ - 4.0f}, {-15, 10, 0}), Color{1.0f}, true});
  // The index stays right because later helpers only append to items.
  return int(f.items.size()) - 1;
}

void AddBoxesAndBar(Renderer& r, FrameDesc& f) {
  const int box = r.UploadMesh(BuildOpenBox({3.6f, 2.6f, 1.4f}, 0.22f, Hex(0xfff4fb)));
  for (int i = 0; i < 3; ++i)
    f.items.push_back(
        {box, Place({(float(i) - 1.0f) * 4.2f, 9.0f, kFloorZ - 0.7f}), Color{1.0f}, false});
  const ShapeDesc ball{{Part(Primitive::Sphere, {0.55f, 0, 0}, 0xff5a5f)}};
  const int small = r.UploadMesh(BuildMesh(ball));
  for (int i = 0; i < 2; ++i)
    f.items.push_back(
        {small, Place({-4.8f + float(i) * 1.2f, 9.0f, kFloorZ - 0.8f}), Color{1.0f}, false});
  const int bar = r.UploadMesh(BuildRoundedPanel({13.6f, 2.6f, 0.5f}, 1.0f, Hex(0x7b6cf6)));
  const int cell = r.UploadMesh(BuildRoundedPanel({1.65f, 1.9f, 0.3f}, 0.4f, Hex(0xf7f5ff)));
  f.items.push_back({bar, Place({0, -11.0f, kFloorZ - 0.5f}), Color{1.0f}, false});
  for (int i = 0; i < 7; ++i)
    f.items.push_back(
        {cell, Place({(float(i) - 3.0f) * 1.85f, -11.0f, kFloorZ - 0.85f}), Color{1.0f}, false});
  const int star = r.UploadMesh(BuildMesh(ObjectTypes()[3]));
  // Same spacing as the cells, whose first two centres are x -5.55 and -3.7; the smaller z puts
  // the stars in front of them.
  for (int i = 0; i < 2; ++i)
    f.items.push_back(
        {star, Place({-5.55f + float(i) * 1.85f, -11.0f, kFloorZ - 1.5f}, Vec3{0.0f}, Vec3{0.8f}),
         Color{1.0f}, false});
}

void AddBurst(FrameDesc& f) {
  const Vec3 centre{0.0f, 9.1f, kFloorZ - 1.6f};
  Random random(11);
  for (int i = 0; i < 14; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * float(i) / 14.0f;
    const float reach = random.Range(1.0f, 1.8f);
    // The ring is tilted to face the camera: (0, 0.934, -0.357) is perpendicular to the view
    // direction (0, 0.357, 0.934), so it is seen as a circle and not an ellipse.
    const Vec3 dir{std::cos(a), std::sin(a) * 0.934f, -std::sin(a) * 0.357f};
    f.particles.push_back({centre + dir * reach, random.Range(0.35f, 0.6f),
                           glm::mix(Hex(0xffb703), Hex(0xff5a5f), random.Range(0.0f, 1.0f))});
  }
}

// A coverage texture with a few blobs and bars, standing in for a line of text.
int UploadCoverage(Renderer& r) {
  constexpr int w = 120, h = 32;
  std::vector<std::uint8_t> texels(std::size_t(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // x % 20 repeats the pattern six times across the 120 texels; cx and cy are measured from
      // the middle of each 20 by 32 cell.
      const float cx = float(x % 20) - 9.5f, cy = float(y) - 15.5f;
      const float d = std::sqrt(cx * cx + cy * cy);
      // Full coverage within 1.5 texels of radius 7, fading to none at 2.5. At d = 9 the value is
      // 1 - (2 - 1.5) = 0.5, stored as 127.
      const float ring = 1.0f - std::clamp(std::abs(d - 7.0f) - 1.5f, 0.0f, 1.0f);
      texels[std::size_t(y * w + x)] = std::uint8_t(ring * 255.0f);
    }
  return r.UploadTexture(w, h, texels.data(), true);
}

void AddUi(Renderer& r, UiDrawList& ui, Vec2 viewport) {
  // The smaller ratio fits the whole canvas in the viewport, and the offset centres it. With the
  // default canvas, a 1080 by 2400 viewport gives scale 1 and offset (0, 240).
  ui.scale = std::min(viewport.x / ui.canvasSize.x, viewport.y / ui.canvasSize.y);
  ui.offset = (viewport - ui.canvasSize * ui.scale) * 0.5f;
  const int text = UploadCoverage(r);
  // The returned pointer is good only until the next quad is added, as push_back may move the
  // vector's storage.
  auto quad = [&](Vec2 lo, Vec2 hi, Color c, float radius, float soft = 1.0f) {
    UiQuad q;
    q.min = lo;
    q.max = hi;
    q.color = c;
    q.cornerRadius = radius;
    q.softness = soft;
    ui.quads.push_back(q);
    return &ui.quads.back();
  };
  quad({50, 44}, {1030, 174}, Color{0.0f, 0.0f, 0.1f, 0.22f}, 55, 36);
  quad({40, 26}, {1040, 156}, Hex(0xffffff, 0.94f), 55);
  quad({75, 46}, {165, 136}, Hex(0xffc93c), 45);
  UiQuad* pie = quad({90, 61}, {150, 121}, Hex(0xff8c42), 30);
  pie->radialFill = 0.7f;
  UiQuad* label = quad({200, 63}, {650, 119}, Hex(0x3a3a6a), 0);
  label->texture = text;
  label->alphaTexture = true;
  quad({780, 48}, {1010, 134}, Hex(0x3ddc97), 43);
}

}  // namespace

Camera ShowcaseCamera() {
  Camera c;
  const Vec3 forward = glm::normalize(Vec3{0.0f, 0.357f, 0.934f});
  c.rotation = glm::angleAxis(-std::asin(forward.y), Vec3{1, 0, 0});
  c.position = Vec3{0, -0.6f, kFloorZ} - c.Forward() * 40.0f;
  c.orthographicSize = 13.0f;
  return c;
}

std::unique_ptr<Showcase> BuildShowcase(Renderer& renderer, Vec2 viewport) {
  auto s = std::make_unique<Showcase>();
  FrameDesc& f = s->frame;
  f.camera = ShowcaseCamera();
  f.viewport = viewport;
  f.clearTop = Hex(0x8ec5ff);
  f.clearBottom = Hex(0xffd6e8);
  AddTray(renderer, f);
  s->heldItem = AddPile(renderer, f);
  AddBoxesAndBar(renderer, f);
  AddBurst(f);
  AddUi(renderer, s->ui, viewport);
  // Moving the unique_ptr out leaves the Showcase at the same address, so this pointer stays
  // valid.
  f.ui = &s->ui;
  return s;
}

}  // namespace eng
