/*
 * Turns shape descriptions into finished meshes by generating each part about its own origin,
 * moving it into place and appending it to one mesh. BuildMesh repeats this at lower detail
 * settings and links the results into a chain of coarser meshes. The panel and open box are built
 * directly, without such a chain. Unusable sizes give an empty mesh and a warning, so callers have
 * to cope with having no vertices.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/mesh_primitives.h"

namespace eng {
namespace {

// The coarser meshes of an object: about a quarter of the triangles, drawn where it is a few
// tens of pixels wide; and about a tenth, drawn into the shadow map.
constexpr float kCoarseDetails[] = {0.34f, 0.2f};

MeshData BuildParts(const ShapeDesc& shape) {
  MeshData mesh;
  for (const ShapePart& part : shape.parts) mesh.Append(BuildPart(part));
  return mesh;
}

MeshData BuildPrimitive(const ShapePart& part) {
  const Vec3 s = part.size;
  const Color c = part.color;
  switch (part.primitive) {
    case Primitive::Sphere:
      // A y or z size that is not positive falls back to x, so giving x alone makes a round
      // sphere.
      return meshgen::Ellipsoid({s.x, s.y > 0 ? s.y : s.x, s.z > 0 ? s.z : s.x}, c);
    case Primitive::Box:
      return meshgen::RoundedBox(s, part.radius, c, meshgen::Steps(4, 1));
    case Primitive::Cylinder:
      return meshgen::Cylinder(s.x, s.y, c);
    case Primitive::Cone:
      return meshgen::Cone(s.x, s.y, c);
    case Primitive::Torus:
      return meshgen::Torus(s.x, s.y, c);
    case Primitive::Capsule:
      return meshgen::Capsule(s.x, s.y, c);
    case Primitive::Prism:
      return meshgen::Prism(part.sides, s.x, s.y, c);
    case Primitive::Star:
      return meshgen::Star(part.sides, s.x, s.y, s.z, c);
    case Primitive::Heart:
      return meshgen::Heart(s.x, s.z, c);
  }
  return {};
}

}  // namespace

MeshData BuildPart(const ShapePart& part) {
  if (!IsSizeUsable(part)) {
    log::Warning("mesh: {} part with size ({}, {}, {}) left out", PrimitiveName(part.primitive),
                 part.size.x, part.size.y, part.size.z);
    return {};
  }
  MeshData placed;
  // The scale is 1 because the primitive was already generated at its final size.
  placed.Append(BuildPrimitive(part),
                ComposeTRS(part.offset, EulerDegrees(part.rotationDeg), Vec3{1.0f}));
  return placed;
}

MeshData BuildMesh(const ShapeDesc& shape) {
  MeshData mesh = BuildParts(shape);
  // Each level has a coarser one of its own, as long as that saves triangles.
  MeshData* level = &mesh;
  for (const float detail : kCoarseDetails) {
    // The setting lasts for this pass of the loop, so the BuildParts call below has to come while
    // `coarse` is alive.
    const meshgen::DetailScope coarse(detail);
    auto fewer = std::make_shared<MeshData>(BuildParts(shape));
    // Shapes that do not simplify further end the chain here. Counts of 1000, 250 and 100 give two
    // coarser levels; 12, 12 stops with none.
    if (fewer->TriangleCount() == 0 || fewer->TriangleCount() >= level->TriangleCount()) break;
    level->coarse = fewer;
    // The next level hangs from this one, not from `mesh`. The raw pointer stays valid because the
    // shared pointer just stored owns the mesh.
    level = fewer.get();
  }
  if (mesh.positions.empty())
    log::Warning("mesh: shape of {} parts has nothing to draw", shape.parts.size());
  return mesh;
}

MeshData BuildRoundedPanel(Vec3 size, float radius, Color color) {
  // The negated test also rejects NaN sizes.
  if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
    log::Warning("mesh: panel of size ({}, {}, {}) left empty", size.x, size.y, size.z);
    return {};
  }
  return meshgen::RoundedSlab({size.x, size.y}, size.z, radius, color);
}

MeshData BuildOpenBox(Vec3 size, float wall, Color color) {
  const Vec3 h = size * 0.5f;
  if (!(size.x > 0 && size.y > 0 && size.z > 0 && wall > 0)) {
    log::Warning("mesh: box of size ({}, {}, {}) and wall {} left empty", size.x, size.y, size.z,
                 wall);
    return {};
  }
  // Limits the wall so that opposite walls at most meet in the middle and the floor is no thicker
  // than the box is deep. For size (2, 1, 0.5) and wall 0.8, h is (1, 0.5, 0.25) and w becomes
  // 0.5.
  const float w = std::min({wall, h.x, h.y, size.z});
  const float round = w * 0.35f;
  constexpr int kBand = 2;
  MeshData mesh;
  auto add = [&](Vec3 extent, Vec3 centre) {
    mesh.Append(meshgen::RoundedBox(extent, round, color, kBand),
                ComposeTRS(centre, Quat{1, 0, 0, 0}, Vec3{1.0f}));
  };
  // Half a thickness inward from +h.z puts the floor's outer face exactly on the outer size; the
  // walls are inset in the same way.
  add({size.x, size.y, w}, {0, 0, h.z - w * 0.5f});
  add({w, size.y, size.z}, {-h.x + w * 0.5f, 0, 0});
  add({w, size.y, size.z}, {h.x - w * 0.5f, 0, 0});
  // The short walls reach halfway into the long ones, so the rounded edges leave no gap.
  add({size.x - w, w, size.z}, {0, -h.y + w * 0.5f, 0});
  // With size.x 2 and w 0.2 this wall is 1.8 long and ends at x = -0.9 and 0.9, the centre lines
  // of the long walls.
  add({size.x - w, w, size.z}, {0, h.y - w * 0.5f, 0});
  return mesh;
}

}  // namespace eng
