#pragma once
// One cell of the bottom bar: the type and the object it holds, at a fixed place in the world.
#include <string>

#include "engine/core/math.h"

namespace eng {
class SceneObject;
}

namespace tripile {

class SelectableObject;

class ObjectCell {
 public:
  ObjectCell(int id, eng::SceneObject* place) : cellId(id), place_(place) {}

  int cellId;
  std::string CellType;  // "" when empty
  SelectableObject* currentObject = nullptr;

  void ClearCell(bool /*flag*/ = false) {
    CellType.clear();
    currentObject = nullptr;
  }
  void SetObject(SelectableObject& object, int id, bool snap);
  bool IsEmpty() const { return CellType.empty(); }
  eng::Vec3 Position() const;
  eng::SceneObject* Place() const { return place_; }

 private:
  eng::SceneObject* place_;
};

}  // namespace tripile
