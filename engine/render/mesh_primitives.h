#pragma once
// One generator per primitive, each centred on its own origin (the builder places the parts).
// Sizes mean what engine/geometry/shape.h says.
#include "engine/render/mesh.h"

namespace eng::meshgen {

// How finely the generators below sample their curves: 1 is full detail; less makes the coarse
// meshes drawn where an object covers few pixels. It holds for the calling thread while a
// DetailScope lives.
float Detail();
class DetailScope {
 public:
  explicit DetailScope(float detail);
  ~DetailScope();
  DetailScope(const DetailScope&) = delete;
  DetailScope& operator=(const DetailScope&) = delete;

 private:
  float previous_;
};
// `full` steps scaled by the detail, never fewer than `least`.
int Steps(int full, int least);

MeshData Ellipsoid(Vec3 radii, Color color);
// bandSegments: steps across each rounded edge (more is smoother and costs more triangles).
MeshData RoundedBox(Vec3 size, float radius, Color color, int bandSegments = 4);
MeshData Cylinder(float radius, float height, Color color);
MeshData Cone(float radius, float height, Color color);
MeshData Torus(float ringRadius, float tubeRadius, Color color);
MeshData Capsule(float radius, float straightHeight, Color color);
MeshData Prism(int sides, float radius, float height, Color color);
MeshData Star(int points, float outerRadius, float innerRadius, float thickness, Color color);
MeshData Heart(float width, float thickness, Color color);
// A rounded rectangle in the xy plane, `thickness` deep along z, with softened rims.
MeshData RoundedSlab(Vec2 size, float thickness, float cornerRadius, Color color);

}  // namespace eng::meshgen
