#include "game/collect/boxes_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/container.h"
#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/collect/box.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/play/object_pooler.h"
#include "game/scene/services.h"

namespace tripile {

void BoxesManager::Inject(const eng::Container& c) {
  levelScope = c.Resolve<LevelScope>();
  effects = c.Resolve<ObjectPooler>();
}

void BoxesManager::PrepareBoxRow(int count) {
  activePointSet = nullptr;
  const int index = count - 3;
  if (index >= 0 && index < static_cast<int>(points.size())) {
    activePointSet = points[static_cast<std::size_t>(index)];
    activePointSet->SetActive(true);
  } else {
    eng::log::Warning("No box places for a row of {} boxes", count);
  }
  if (row) {
    eng::Vec3 p = row->Position();
    row->SetPosition({0.0f, p.y, p.z});
  }
  boxCount = 0;
  for (Box* b : boxesList) services_.world.scene.Destroy(*b->gameObject());
  boxesList.clear();
}

void BoxesManager::AddBox(const std::string& type) {
  eng::Vec3 at{0.0f};
  if (activePointSet) {
    if (eng::SceneObject* p = activePointSet->Child(static_cast<std::size_t>(boxCount)))
      at = p->Position();
    else
      eng::log::Warning("The row has no place for box {}", boxCount + 1);
  }
  eng::SceneObject& o =
      services_.world.scene.Instantiate(boxPrefab, at, eng::EulerDegrees(180.0f, 90.0f, -90.0f));
  Box* box = o.GetBehaviour<Box>();
  if (!box && effects) box = &o.AddBehaviour<Box>(services_, *effects);
  if (!box) return;
  box->type = type;
  if (onBoxCreated) onBoxCreated(o, type);
  if (row) o.SetParent(row, true);
  boxesList.push_back(box);
  boxCount += 1;
}

void BoxesManager::UpdateScrollLimits() {
  float x1 = std::numeric_limits<float>::max();
  bool centred = false;
  for (Box* b : boxesList) {
    const float x = b->gameObject()->Position().x;
    if (std::fabs(x) < 1e-3f) centred = true;
    if (x > 1e-3f) x1 = std::min(x1, x);
  }
  if (x1 == std::numeric_limits<float>::max()) x1 = 0.0f;
  // With an even count the nearest box right of the centre stands half a spacing out; with an
  // odd count one box stands at the centre and its neighbour a whole spacing out, so the
  // spacing is x1 itself and two spacings still fit on screen on either side.
  boxSpacing = centred ? x1 : 2.0f * x1;
  visibleEdge = centred ? 2.0f * x1 : 3.0f * x1;
  lastPointX = 0.0f;
  if (activePointSet && boxCount > 0)
    if (eng::SceneObject* p = activePointSet->Child(static_cast<std::size_t>(boxCount - 1)))
      lastPointX = p->Position().x;
  for (Box* b : boxesList) b->gameObject()->SetActive(true);
}

void BoxesManager::OfferToBox(SelectableObject& object, Box& box, float depthOffset) {
  if (box.type == object.objectType) levelScope->Track(box.Accept(object, depthOffset));
}

void BoxesManager::ComputeSnapPosition(Box& box) {
  const float x = box.gameObject()->Position().x;
  if (x >= -0.1f - visibleEdge && x <= visibleEdge + 0.1f) return;
  const float shift = x > visibleEdge ? visibleEdge - x : -visibleEdge - x;
  if (!row) return;
  // What lies in the boxes rides along with the row as it lies: asleep it stays asleep.
  levelScope->Track(services_.world.tweens.MoveX(*row, row->Position().x + shift, 0.5f));
}

void BoxesManager::UnfreezeAllBoxes() {
  for (Box* b : boxesList) b->FreezeContents(false);
}

void BoxesManager::Update(float /*dt*/) {
  if (boxCount < 7) return;
  for (Box* b : boxesList) {
    eng::SceneObject& o = *b->gameObject();
    const float x = o.Position().x;
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (Box* other : boxesList) {
      const float ox = other->gameObject()->Position().x;
      minX = std::min(minX, ox);
      maxX = std::max(maxX, ox);
    }
    eng::Vec3 p = o.Position();
    if (x >= lastPointX + boxSpacing - 0.001f) {
      p.x = minX - boxSpacing;
      o.SetPosition(p);
    } else if (x < -lastPointX - boxSpacing + 0.001f) {
      p.x = maxX + boxSpacing;
      o.SetPosition(p);
    }
  }
}

Box* BoxesManager::FindBox(const std::string& type) const {
  for (auto it = boxesList.rbegin(); it != boxesList.rend(); ++it)
    if ((*it)->type == type) return *it;
  return nullptr;
}

}  // namespace tripile
