#include "engine/physics/world_core.h"

#include "engine/physics/body_core.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scene_object.h"

namespace eng::physics {

void SteppingWorld::calculateSimulationIslands() {
  NoteTouches(*getDispatcher());
  btCollisionObjectArray& objects = getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i)
    if (auto* core = static_cast<BodyCore*>(objects[i]->getUserPointer())) core->WakeIfUnsettled();
  btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void SteppingWorld::removeRigidBody(btRigidBody* body) {
  // In their order, so the next step releases the others as it would have.
  int kept = 0;
  for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
    btPersistentManifold* m = m_predictiveManifolds[i];
    if (m->getBody0() == body || m->getBody1() == body)
      m_dispatcher1->releaseManifold(m);
    else
      m_predictiveManifolds[kept++] = m;
  }
  m_predictiveManifolds.resize(kept);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

WorldCore::WorldCore() {
  // Bodies sleep one by one (BodyCore::Sleep), never by Bullet's islands: a pile is one island,
  // and one body lifted out of it would wake all the others. Bullet keeps this wait
  // process-wide; past it a body would ask to sleep with its island, so it is never reached.
  gDeactivationTime = BT_LARGE_FLOAT;
  // Gravity is handed to each body (see BodyCore), so the world's own is never used.
  world.setGravity(btVector3(0, 0, 0));
  // Sleeping piles and walls keep their bounds; whatever moves them updates them.
  world.setForceUpdateAllAabbs(false);
  // A pile of light objects resting on each other needs fewer solver passes than stacks of
  // crates; six keep it steady at a little over half the cost of the default ten.
  world.getSolverInfo().m_numIterations = 6;
}

void WorldCore::BeginReadingScene() {
  parentPoses_.clear();
  readingScene_ = true;
}

void WorldCore::EndReadingScene() {
  readingScene_ = false;
  parentPoses_.clear();
}

const ParentPose& WorldCore::PoseOf(const SceneObject& parent) {
  // Bodies below one parent were mostly made one after another, so the last one found comes
  // first.
  if (readingScene_)
    for (auto it = parentPoses_.rbegin(); it != parentPoses_.rend(); ++it)
      if (it->parent == &parent) return *it;
  ParentPose pose{&parent, parent.LocalToWorld(), parent.Rotation(), parent.LossyScale(),
                  parent.ActiveInHierarchy()};
  if (!readingScene_) {
    scratchPose_ = pose;
    return scratchPose_;
  }
  parentPoses_.push_back(pose);
  return parentPoses_.back();
}

}  // namespace eng::physics
