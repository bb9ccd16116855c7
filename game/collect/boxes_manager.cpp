/*
 * Builds the level's row of boxes, drops objects into them and scrolls the row. The calls have an
 * order: PrepareBoxRow empties the row and picks its point set, AddBox fills the places one by
 * one, and UpdateScrollLimits then measures the boxes where they stand. BringIntoView and the wrap
 * in Update both rely on those measurements, so they must be taken again whenever the row is
 * rebuilt.
 */
#include "game/collect/boxes_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/collect/box.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/play/object_pooler.h"
#include "game/scene/services.h"

namespace tripile {

eng::SceneObject* BoxesManager::PointsHolder() const {
  return points.empty() ? nullptr : points.front()->Parent();
}

int BoxesManager::IndexOf(const Box& box) const {
  auto it = std::find(boxesList_.begin(), boxesList_.end(), &box);
  return it == boxesList_.end() ? -1 : static_cast<int>(it - boxesList_.begin());
}

Box* BoxesManager::BoxAt(int index) const {
  if (index < 0 || index >= static_cast<int>(boxesList_.size())) return nullptr;
  return boxesList_[static_cast<std::size_t>(index)];
}

void BoxesManager::PrepareBoxRow(int count) {
  activePointSet_ = nullptr;
  // A row of 5 takes points[2]. A count below 3 or beyond the last set leaves no active set, and
  // AddBox then puts its boxes at the origin.
  const int index = count - 3;
  if (index >= 0 && index < static_cast<int>(points.size())) {
    activePointSet_ = points[static_cast<std::size_t>(index)];
    activePointSet_->SetActive(true);
  } else {
    eng::log::Warning("No box places for a row of {} boxes", count);
  }
  if (row) {
    eng::Vec3 p = row->Position();
    // BringIntoView leaves the row shifted in x, so a new row has to start from the centre again.
    row->SetPosition({0.0f, p.y, p.z});
  }
  boxCount_ = 0;
  for (Box* b : boxesList_) services_.world.scene.Destroy(*b->gameObject());
  boxesList_.clear();
}

void BoxesManager::AddBox(const std::string& type) {
  eng::Vec3 at{0.0f};
  if (activePointSet_) {
    if (eng::SceneObject* p = activePointSet_->Child(static_cast<std::size_t>(boxCount_)))
      at = p->Position();
    else
      eng::log::Warning("The row has no place for box {}", boxCount_ + 1);
  }
  eng::SceneObject& o =
      services_.world.scene.Instantiate(boxPrefab, at, eng::EulerDegrees(180.0f, 90.0f, -90.0f));
  Box* box = o.GetBehaviour<Box>();
  if (!box) box = &o.AddBehaviour<Box>(services_, effects_);
  box->type = type;
  // The handler runs before the box joins the list, so FindBox and IndexOf do not know it yet.
  if (onBoxCreated) onBoxCreated(o, type);
  if (row) o.SetParent(row, true);
  boxesList_.push_back(box);
  boxCount_ += 1;
}

void BoxesManager::UpdateScrollLimits() {
  float x1 = std::numeric_limits<float>::max();
  bool centred = false;
  for (Box* b : boxesList_) {
    const float x = b->gameObject()->Position().x;
    if (std::fabs(x) < 1e-3f) centred = true;
    if (x > 1e-3f) x1 = std::min(x1, x);
  }
  if (x1 == std::numeric_limits<float>::max()) x1 = 0.0f;
  // With an even count the nearest box right of the centre stands half a spacing out; with an
  // odd count one box stands at the centre and its neighbour a whole spacing out, so the
  // spacing is x1 itself and two spacings still fit on screen on either side.
  boxSpacing_ = centred ? x1 : 2.0f * x1;
  // Boxes at -3, -1, 1, 3 give x1 = 1, spacing 2 and edge 3; boxes at -4, -2, 0, 2, 4 give x1 = 2,
  // spacing 2 and edge 4.
  visibleEdge_ = centred ? 2.0f * x1 : 3.0f * x1;
  lastPointX_ = 0.0f;
  if (activePointSet_ && boxCount_ > 0)
    if (eng::SceneObject* p = activePointSet_->Child(static_cast<std::size_t>(boxCount_ - 1)))
      lastPointX_ = p->Position().x;
  for (Box* b : boxesList_) b->gameObject()->SetActive(true);
}

void BoxesManager::DropInto(SelectableObject& object, int box, float depthOffset) {
  // A box takes only its own type.
  if (Box* b = BoxAt(box); b && b->type == object.objectType)
    levelScope_.Track(b->Accept(object, depthOffset));
}

void BoxesManager::BringIntoView(int index) {
  Box* box = BoxAt(index);
  if (!box) return;
  const float x = box->gameObject()->Position().x;
  if (x >= -0.1f - visibleEdge_ && x <= visibleEdge_ + 0.1f) return;
  // With an edge of 4, a box at 6 gives a shift of -2 and one at -6 gives +2: the row moves just
  // far enough to put the box on the edge.
  const float shift = x > visibleEdge_ ? visibleEdge_ - x : -visibleEdge_ - x;
  if (!row) return;
  // What lies in the boxes rides along with the row as it lies: asleep it stays asleep.
  levelScope_.Track(services_.world.tweens.MoveX(*row, row->Position().x + shift, 0.5f));
}

void BoxesManager::UnfreezeAllBoxes() {
  for (Box* b : boxesList_) b->FreezeContents(false);
}

void BoxesManager::Update(float /*dt*/) {
  if (boxCount_ < 7) return;
  for (Box* b : boxesList_) {
    eng::SceneObject& o = *b->gameObject();
    const float x = o.Position().x;
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    // The ends are measured anew for each box, because one moved earlier in this pass may be the
    // new end.
    for (Box* other : boxesList_) {
      const float ox = other->gameObject()->Position().x;
      minX = std::min(minX, ox);
      maxX = std::max(maxX, ox);
    }
    eng::Vec3 p = o.Position();
    // Seven boxes 2 apart have their last place at 6. Scrolled right by 2 they span -4 to 8, so
    // the box at 8 moves to -6 and the row has no gap.
    if (x >= lastPointX_ + boxSpacing_ - 0.001f) {
      p.x = minX - boxSpacing_;
      o.SetPosition(p);
    } else if (x < -lastPointX_ - boxSpacing_ + 0.001f) {
      p.x = maxX + boxSpacing_;
      o.SetPosition(p);
    }
  }
}

Box* BoxesManager::FindBox(const std::string& type) const {
  for (auto it = boxesList_.rbegin(); it != boxesList_.rend(); ++it)
    if ((*it)->type == type) return *it;
  return nullptr;
}

}  // namespace tripile
