#pragma once
// Short builders for the primitive parts every object type is made of, so that a shape reads as
// "a ball here, a stalk there". Positions and sizes are in field units; turns are Euler degrees.
#include "content/palette.h"
#include "engine/core/math.h"
#include "engine/geometry/shape.h"

namespace tripile::content {

// sRGB hex to the linear colour the renderer works in.
eng::Color FromRgb(Rgb rgb);

eng::ShapePart Ball(float radius, eng::Vec3 at, Rgb rgb);
eng::ShapePart Ellipsoid(eng::Vec3 radii, eng::Vec3 at, Rgb rgb, eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Block(eng::Vec3 size, eng::Vec3 at, Rgb rgb, float rounding = 0.0f,
                     eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Cylinder(float radius, float height, eng::Vec3 at, Rgb rgb,
                        eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Cone(float radius, float height, eng::Vec3 at, Rgb rgb,
                    eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Torus(float ring, float tube, eng::Vec3 at, Rgb rgb,
                     eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Capsule(float radius, float straight, eng::Vec3 at, Rgb rgb,
                       eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Prism(int sides, float radius, float height, eng::Vec3 at, Rgb rgb,
                     eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Star(int points, float outer, float inner, float thickness, eng::Vec3 at, Rgb rgb,
                    eng::Vec3 turn = eng::Vec3{0.0f});
eng::ShapePart Heart(float width, float thickness, eng::Vec3 at, Rgb rgb,
                     eng::Vec3 turn = eng::Vec3{0.0f});

// Drawn only: a stalk, a pip or a ribbon too thin or too small to matter in the pile.
eng::ShapePart Decor(eng::ShapePart part);
// Collides as one convex hull with the other parts of its group: cheaper in the pile than a
// piece for each, where the hull fills no hollow a player would see.
eng::ShapePart Hulled(eng::ShapePart part, int group = 1);

}  // namespace tripile::content
