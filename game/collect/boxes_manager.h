#pragma once
// The row of collection boxes above the tray, one box per object type of the level. It scrolls
// to show a box that is about to receive objects, and a row of seven or more wraps around.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace tripile {

class Box;
class LevelScope;
class ObjectPooler;
class SelectableObject;
struct Services;

class BoxesManager : public eng::Behaviour {
 public:
  // `effects`: the pool of the bursts a box plays.
  BoxesManager(Services& services, LevelScope& levelScope, ObjectPooler& effects)
      : services_(services), levelScope_(levelScope), effects_(effects) {}

  // The scene the row stands on, set by the assembly as a scene file would.
  eng::Prefab boxPrefab;
  // Element n holds the box places of a row of n + 3 boxes, as its children in placement order.
  std::vector<eng::SceneObject*> points;
  eng::SceneObject* row = nullptr;  // the scrolling parent of the boxes
  // Runs on every new box with its type (the scene shows which type the box takes).
  std::function<void(eng::SceneObject&, const std::string&)> onBoxCreated;

  // The most boxes a row has places for (the point sets are for rows of 3 and up).
  int MostBoxes() const { return static_cast<int>(points.size()) + 2; }
  // The holder of the point sets (the camera fit narrows it on tall screens), or null.
  eng::SceneObject* PointsHolder() const;
  // The boxes of the level, in the row's order; the rules name them by this index.
  const std::vector<Box*>& Boxes() const { return boxesList_; }
  Box* BoxAt(int index) const;
  // The last box of the type, or null.
  Box* FindBox(const std::string& type) const;
  // The point set of the row being shown, and how far from the centre a box is wholly on screen.
  eng::SceneObject* ActivePointSet() const { return activePointSet_; }
  float VisibleEdge() const { return visibleEdge_; }
  // The distance between neighbours, and where the row's last place stands (for the wrap).
  float BoxSpacing() const { return boxSpacing_; }
  float LastPointX() const { return lastPointX_; }
  // The index of the box in the row (-1 for none of this row).
  int IndexOf(const Box& box) const;

  void PrepareBoxRow(int count);
  void AddBox(const std::string& type);
  void UpdateScrollLimits();
  // The object drops into the box of that index, `depthOffset` deeper than the box's opening
  // (a box of another type takes nothing).
  void DropInto(SelectableObject& object, int box, float depthOffset);
  // Scrolls the row until the box of that index stands wholly on screen.
  void BringIntoView(int box);
  void UnfreezeAllBoxes();
  void Update(float dt) override;  // the carousel wrap

 private:
  Services& services_;
  LevelScope& levelScope_;
  ObjectPooler& effects_;
  std::vector<Box*> boxesList_;
  eng::SceneObject* activePointSet_ = nullptr;
  int boxCount_ = 0;
  float boxSpacing_ = 0.0f;
  float visibleEdge_ = 0.0f;
  float lastPointX_ = 0.0f;
};

}  // namespace tripile
