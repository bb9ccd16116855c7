#pragma once
// The two sweeps most shapes are made of: a profile revolved around the y axis (spheres,
// cylinders, cones, capsules, tori, prisms) and an outline pushed into a slab with a rounded
// rim (stars, hearts, panels).
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_path.h"

namespace eng::meshgen {

// Pole rows and creases give zero-area triangles; they are left out rather than drawn.
bool Degenerate(Vec3 a, Vec3 b, Vec3 c);

// Adds `rows` x `cols` vertices (row after row) and stitches each row to the next, the last
// column to the first when `wrapColumns`. Along a row, then down the rows, must turn the way of
// the outward normal (right-hand rule).
void StitchGrid(MeshData& mesh, const std::vector<Vec3>& positions,
                const std::vector<Vec3>& normals, int rows, int cols, bool wrapColumns,
                Color color);

// Revolves `profile` (points in the (radius, y) plane, bottom of the axis to its top, normals
// pointing away from the solid) around y in `segments` steps. Faceted: every quad is flat (a
// prism); otherwise normals run smoothly around.
MeshData Revolve(const std::vector<PathPoint>& profile, int segments, bool faceted, Color color);

// One point of a slab's outline in the xy plane, counter-clockwise; `inward` is the direction
// the rim rounding pulls the point toward the middle.
struct SlabPoint {
  Vec2 p;
  Vec2 n;
  Vec2 inward;
};

// A slab `thickness` deep along z, centred on z = 0, with flat caps fanned from `centre` (the
// outline must be star-shaped around it) and a rim rounded with `edgeRadius`.
MeshData Slab(const std::vector<SlabPoint>& outline, Vec2 centre, float thickness, float edgeRadius,
              int edgeSegments, Color color);

}  // namespace eng::meshgen
