/*
 * Puts an object into a cell and writes the cell's id back into the object, moving it there at
 * once only when snapping.
 */
#include "game/collect/object_cell.h"

#include "engine/scene/scene_object.h"
#include "game/play/selectable_object.h"

namespace tripile {

void ObjectCell::SetObject(SelectableObject& object, int /*id*/, bool snap) {
  CellType = object.objectType;
  currentObject = &object;
  object.currentCell = cellId;
  if (snap) object.gameObject()->SetPosition(Position());
}

eng::Vec3 ObjectCell::Position() const { return place_ ? place_->Position() : eng::Vec3{0.0f}; }

}  // namespace tripile
