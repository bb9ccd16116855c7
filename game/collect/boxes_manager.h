#pragma once
// The row of collection boxes above the tray, one box per object type of the level. It scrolls
// to show a box that is about to receive objects, and a row of seven or more wraps around.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace eng {
class Container;
}

namespace tripile {

class Box;
class LevelScope;
class ObjectPooler;
class SelectableObject;
struct Services;

class BoxesManager : public eng::Behaviour {
 public:
  explicit BoxesManager(Services& services) : services_(services) {}
  void Inject(const eng::Container& c);

  eng::Prefab boxPrefab;
  // Element n holds the box places of a row of n + 3 boxes, as its children in placement order.
  std::vector<eng::SceneObject*> points;
  std::vector<Box*> boxesList;
  eng::SceneObject* activePointSet = nullptr;
  int boxCount = 0;
  float boxSpacing = 0.0f;
  float visibleEdge = 0.0f;
  float lastPointX = 0.0f;
  eng::SceneObject* row = nullptr;  // the scrolling parent of the boxes
  LevelScope* levelScope = nullptr;
  ObjectPooler* effects = nullptr;  // the pool of the bursts a box plays
  // Runs on every new box with its type (the scene shows which type the box takes).
  std::function<void(eng::SceneObject&, const std::string&)> onBoxCreated;

  void PrepareBoxRow(int count);
  void AddBox(const std::string& type);
  void UpdateScrollLimits();
  void OfferToBox(SelectableObject& object, Box& box, float depthOffset);
  void ComputeSnapPosition(Box& box);
  void UnfreezeAllBoxes();
  void Update(float dt) override;  // the carousel wrap

  Box* FindBox(const std::string& type) const;

 private:
  Services& services_;
};

}  // namespace tripile
