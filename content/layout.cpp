#include "content/layout.h"

namespace tripile::content {
namespace {

// Just above the floor (z = 3), so that the objects settle without bouncing into each other.
constexpr float kTutorDrop = 1.5f;

std::vector<std::vector<eng::Vec3>> BuildBoxRows() {
  std::vector<std::vector<eng::Vec3>> rows;
  for (int count = kFewestBoxes; count <= kMostBoxes; ++count) {
    std::vector<eng::Vec3> row;
    const float middle = static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
      row.push_back({(static_cast<float>(i) - middle) * kBoxSpacing, 0.0f, 0.0f});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

const std::vector<eng::Vec3>& TutorPoints() {
  // The first triple sweeps across the top, the second zigzags through the middle, the third
  // runs back along the bottom: each step points somewhere new but close to the last.
  static const std::vector<eng::Vec3> points{
      {-2.4f, 4.2f, kTutorDrop}, {0.3f, 4.6f, kTutorDrop},  {2.8f, 3.6f, kTutorDrop},
      {-0.9f, 2.0f, kTutorDrop}, {1.8f, 1.2f, kTutorDrop},  {-3.1f, 1.4f, kTutorDrop},
      {2.9f, -1.3f, kTutorDrop}, {0.2f, -1.0f, kTutorDrop}, {-2.5f, -1.8f, kTutorDrop},
  };
  return points;
}

const std::vector<std::vector<eng::Vec3>>& BoxPointSets() {
  static const std::vector<std::vector<eng::Vec3>> rows = BuildBoxRows();
  return rows;
}

}  // namespace tripile::content
