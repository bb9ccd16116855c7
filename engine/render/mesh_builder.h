#pragma once
// Meshes made in code: every object type's shape from its parts, and the scene's own pieces
// (trays, bar cells, collection boxes). Each is centred on its origin.
#include "engine/geometry/shape.h"
#include "engine/render/mesh.h"

namespace eng {

// All parts of the shape, each placed by its offset and rotation and coloured with its colour.
// A part with a size it cannot be built from is left out with a warning.
MeshData BuildMesh(const ShapeDesc& shape);
MeshData BuildPart(const ShapePart& part);

// A rounded rectangle slab: x and y are the face, z the thickness; `radius` rounds the corners.
MeshData BuildRoundedPanel(Vec3 size, float radius, Color color);

// A collection box of outer `size`: a floor at the far side (+z) and four walls `wall` thick,
// open toward the camera (-z), so objects drop into it along +z.
MeshData BuildOpenBox(Vec3 size, float wall, Color color);

}  // namespace eng
