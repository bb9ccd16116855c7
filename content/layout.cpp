#include "content/layout.h"

#include <algorithm>

namespace tripile::content {
namespace {

// Just above the floor (z = 3), so that the objects settle without bouncing into each other.
constexpr float kTutorDrop = 1.5f;

std::vector<std::vector<eng::Vec3>> BuildBoxRows() {
  std::vector<std::vector<eng::Vec3>> rows;
  for (int count = kFewestBoxes; count <= kMostBoxes; ++count) {
    // Odd rows past three take one place more, so that every row but the first has no box at
    // the centre and its window of four ends at places.
    const int places = count > kFewestBoxes && count % 2 == 1 ? count + 1 : count;
    const float middle = static_cast<float>(places - 1) * 0.5f;
    std::vector<eng::Vec3> row;
    row.reserve(static_cast<std::size_t>(places));
    for (int i = 0; i < places; ++i)
      row.push_back({(static_cast<float>(i) - middle) * kBoxSpacing, 0.0f, 0.0f});
    // The spare place is the leftmost: the boxes fill the row from its second place on.
    if (places > count) std::rotate(row.begin(), row.begin() + 1, row.end());
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

const std::vector<eng::Vec3>& TutorPoints() {
  // Each triple is a loose triangle in its own corner of the pile: the first up on the left,
  // the second to the right, the third low down; each step points somewhere near the last.
  static const std::vector<eng::Vec3> points{
      {-2.8f, 4.6f, kTutorDrop},  {-0.3f, 4.4f, kTutorDrop},  {-1.6f, 2.3f, kTutorDrop},
      {2.6f, 4.0f, kTutorDrop},   {1.2f, 1.8f, kTutorDrop},   {3.3f, 0.9f, kTutorDrop},
      {-2.6f, -0.4f, kTutorDrop}, {-1.2f, -2.3f, kTutorDrop}, {0.9f, -0.9f, kTutorDrop},
  };
  return points;
}

const std::vector<std::vector<eng::Vec3>>& BoxPointSets() {
  static const std::vector<std::vector<eng::Vec3>> rows = BuildBoxRows();
  return rows;
}

}  // namespace tripile::content
