#pragma once
// Every collectable object type the game ships: its look and collider (one shape, so what the
// player sees is what the pile collides with) and how it sits in the pool, a bar cell and a box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/geometry/shape.h"

namespace tripile::content {

struct ObjectTypeDef {
  std::string name;               // the pool key and the type name the levels use
  int id = 0;                     // the template's number, passed along with every bar placement
  eng::ShapeDesc shape;           // authored at its size on the field
  eng::Vec3 templateScale{0.5f};  // the pool doubles it on first use
  eng::Vec3 cellScale{1.0f};      // local scale in a bar cell
  eng::Vec3 endRotation{0.0f};    // Euler degrees in a bar cell: a presentation angle
  float yOffset = 0.0f;           // added to the cell position so the object sits centred
  std::vector<float> endScales;   // box scale by endScaleID: 0 first level, n for 3 (n + 1)
};

// All types, ids 1, 2, 3, ... in this order.
const std::vector<ObjectTypeDef>& ObjectTypes();

// The type of that exact name, or nullptr.
const ObjectTypeDef* FindObjectType(std::string_view name);

}  // namespace tripile::content
