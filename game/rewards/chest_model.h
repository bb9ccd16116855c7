#pragma once
// The level chest as 3D objects: a wooden chest, open at the top under its lid, with gold bands,
// a lock and a heap of coins inside. The root's first child is the hinge along the back top
// edge, and the hinge's first child is the lid: turning the lid about its local z axis opens it
// (100 degrees stands it up and a little past).
namespace eng {
class SceneObject;
}

namespace tripile {

struct Services;

// Made once, hidden; the caller places the root.
eng::SceneObject& BuildChestModel(Services& services);

}  // namespace tripile
