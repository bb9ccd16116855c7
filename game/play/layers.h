#pragma once
// Collision layers of the game world and the tags the pointer looks for.
namespace tripile::layers {

constexpr int kField = 0;      // the tray's walls and the objects on the field
constexpr int kTrayFloor = 6;  // the tray floor, where a near-miss tap lands
constexpr int kBoxWalls = 7;   // the collection boxes
constexpr int kInBox = 8;      // objects resting in a box: they meet boxes and each other only
constexpr int kFlying = 9;     // objects on their way into the bar: they meet nothing

}  // namespace tripile::layers

namespace tripile::tags {
inline constexpr const char* kSelectableObject = "SelectableObject";
inline constexpr const char* kParticleEffect = "ParticleEffect";
}  // namespace tripile::tags
