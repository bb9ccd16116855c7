/*
 * Holds the built-in levels as a table of layouts and works out their time limits. The first
 * request builds the list in two passes: one turns each layout into a level with a time from its
 * own object count, the next replaces the times of levels 20 to 25 with ones large enough for the
 * later levels that borrow them. The second pass has to wait for the first, as it looks ahead to
 * object counts up to the end of the list. After that the list stays as it is, and callers share
 * it by reference.
 */
#include "content/levels.h"

#include <algorithm>
#include <utility>

namespace tripile::content {
namespace {

using Layout = std::vector<LevelObjectData>;

// The first level to introduce a type names it first, so its box opens the row.
std::vector<Layout> Layouts() {
  // One level a line, as a designer reads the table.
  // clang-format off
  return {
      /* 0 */ {{"Apple", 3}, {"Dice", 3}, {"Star", 3}},
      /* 1 */ {{"Donut", 6}, {"Apple", 6}, {"Star", 6}},
      /* 2 */ {{"Mushroom", 6}, {"Dice", 9}, {"Donut", 6}, {"Apple", 9}},
      /* 3 */ {{"Pear", 9}, {"Star", 6}, {"Mushroom", 6}, {"Donut", 9}},
      /* 4 */ {{"Apple", 9}, {"Pear", 6}, {"Dice", 9}, {"Mushroom", 6}},
      /* 5 */ {{"Heart", 6}, {"Star", 9}, {"Donut", 6}, {"Pear", 6}, {"Dice", 6}},
      /* 6 */ {{"Gift", 9}, {"Heart", 6}, {"Apple", 9}, {"Mushroom", 6}, {"Star", 9}},
      /* 7 */ {{"Donut", 9}, {"Gift", 6}, {"Pear", 9}, {"Dice", 6}},
      /* 8 */ {{"IceCream", 9}, {"Heart", 9}, {"Mushroom", 6}, {"Apple", 9}, {"Gift", 9}},
      /* 9 */ {{"Star", 9}, {"IceCream", 6}, {"Donut", 12}, {"Pear", 9}, {"Dice", 9}},
      /* 10 */
      {{"Carrot", 6}, {"Gift", 9}, {"Heart", 9}, {"Apple", 6}, {"Mushroom", 9}, {"IceCream", 9}},
      /* 11 */ {{"Pear", 6}, {"Carrot", 9}, {"Star", 9}, {"Donut", 9}, {"Dice", 6}},
      /* 12 */
      {{"Bell", 6}, {"IceCream", 9}, {"Heart", 9}, {"Gift", 6}, {"Apple", 12}, {"Mushroom", 9}},
      /* 13 */
      {{"Snowman", 9}, {"Bell", 9}, {"Carrot", 9}, {"Pear", 12}, {"Donut", 9}, {"Star", 9}},
      /* 14 */
      {{"Dice", 9}, {"Snowman", 12}, {"Gift", 9}, {"Mushroom", 9}, {"Heart", 12}, {"IceCream", 9}},
      /* 15 */
      {{"Lollipop", 9},
       {"Bell", 9},
       {"Apple", 9},
       {"Carrot", 9},
       {"Pear", 9},
       {"Donut", 9},
       {"Star", 9}},
      /* 16 */
      {{"Snowman", 9},
       {"Lollipop", 6},
       {"IceCream", 12},
       {"Gift", 9},
       {"Mushroom", 9},
       {"Heart", 9}},
      /* 17 */
      {{"Grapes", 9},
       {"Carrot", 9},
       {"Bell", 12},
       {"Dice", 9},
       {"Donut", 9},
       {"Apple", 9},
       {"Pear", 9}},
      /* 18 */
      {{"Cupcake", 9},
       {"Grapes", 9},
       {"Lollipop", 9},
       {"Snowman", 12},
       {"Star", 9},
       {"IceCream", 12},
       {"Gift", 12}},
      /* 19 */
      {{"Mushroom", 9},
       {"Heart", 9},
       {"Cupcake", 6},
       {"Carrot", 9},
       {"Bell", 9},
       {"Apple", 12},
       {"Donut", 9}},
      /* 20 */
      {{"Tree", 9},
       {"Grapes", 9},
       {"Pear", 9},
       {"Lollipop", 9},
       {"Dice", 9},
       {"Snowman", 12},
       {"Gift", 12},
       {"IceCream", 15}},
      /* 21 */
      {{"Cupcake", 15},
       {"Tree", 6},
       {"Star", 12},
       {"Heart", 15},
       {"Bell", 12},
       {"Mushroom", 12},
       {"Carrot", 12},
       {"Donut", 12}},
      /* 22 */
      {{"Candy", 12},
       {"Apple", 12},
       {"Grapes", 12},
       {"Lollipop", 12},
       {"Pear", 15},
       {"Snowman", 15},
       {"Gift", 15},
       {"Dice", 15}},
      /* 23 */
      {{"Tree", 18},
       {"Candy", 9},
       {"IceCream", 18},
       {"Cupcake", 12},
       {"Bell", 12},
       {"Heart", 18},
       {"Star", 18},
       {"Mushroom", 15}},
      /* 24 */
      {{"Rocket", 12},
       {"Carrot", 12},
       {"Donut", 18},
       {"Grapes", 12},
       {"Apple", 18},
       {"Lollipop", 12},
       {"Snowman", 12},
       {"Pear", 15},
       {"Gift", 21}},
      /* 25 */
      {{"Candy", 18},
       {"Rocket", 12},
       {"Dice", 18},
       {"Tree", 18},
       {"Cupcake", 21},
       {"Heart", 18},
       {"IceCream", 21},
       {"Bell", 18}},
      /* 26 */
      {{"Flower", 9},
       {"Mushroom", 12},
       {"Star", 9},
       {"Grapes", 12},
       {"Carrot", 9},
       {"Snowman", 12},
       {"Lollipop", 9},
       {"Donut", 12},
       {"Rocket", 9}},
      /* 27 */
      {{"Candy", 12},
       {"Flower", 6},
       {"Apple", 12},
       {"Gift", 12},
       {"Tree", 12},
       {"Pear", 12},
       {"Cupcake", 12},
       {"Bell", 15},
       {"Heart", 15}},
      /* 28 */
      {{"Potion", 12},
       {"Rocket", 12},
       {"IceCream", 12},
       {"Dice", 12},
       {"Lollipop", 15},
       {"Mushroom", 12},
       {"Grapes", 15},
       {"Star", 12},
       {"Flower", 18}},
      /* 29 */
      {{"Snowman", 15},
       {"Potion", 9},
       {"Carrot", 15},
       {"Donut", 12},
       {"Candy", 15},
       {"Tree", 15},
       {"Heart", 12},
       {"Apple", 15},
       {"Cupcake", 15},
       {"Gift", 9}},
      /* 30 */
      {{"House", 12},
       {"Bell", 15},
       {"Pear", 15},
       {"Flower", 15},
       {"Rocket", 15},
       {"Star", 12},
       {"Lollipop", 15},
       {"Grapes", 15},
       {"IceCream", 12},
       {"Mushroom", 18}},
      /* 31 */
      {{"Potion", 18},
       {"House", 9},
       {"Dice", 18},
       {"Candy", 15},
       {"Snowman", 18},
       {"Cupcake", 18},
       {"Donut", 18},
       {"Heart", 21},
       {"Tree", 21}},
      /* 32 */
      {{"Pencil", 9},
       {"Apple", 9},
       {"Gift", 9},
       {"Carrot", 9},
       {"Flower", 9},
       {"Bell", 9},
       {"Rocket", 9},
       {"Grapes", 12},
       {"Pear", 12},
       {"Lollipop", 12}},
      /* 33 */
      {{"House", 12},
       {"Pencil", 9},
       {"Potion", 12},
       {"IceCream", 12},
       {"Mushroom", 12},
       {"Star", 12},
       {"Candy", 12},
       {"Tree", 12},
       {"Snowman", 12},
       {"Cupcake", 9}},
      /* 34 */
      {{"Pawn", 12},
       {"Donut", 15},
       {"Heart", 15},
       {"Dice", 15},
       {"Flower", 12},
       {"Grapes", 15},
       {"Rocket", 12},
       {"Bell", 9},
       {"Apple", 12},
       {"Gift", 9}},
      /* 35 */
      {{"Pencil", 12},
       {"Pawn", 6},
       {"House", 12},
       {"Lollipop", 12},
       {"Carrot", 12},
       {"Potion", 12},
       {"Pear", 15},
       {"Cupcake", 15},
       {"Tree", 12},
       {"Snowman", 15},
       {"Star", 15}},
      /* 36 */
      {{"Umbrella", 9},
       {"Candy", 15},
       {"Mushroom", 15},
       {"IceCream", 15},
       {"Flower", 15},
       {"Heart", 15},
       {"Rocket", 15},
       {"Grapes", 15},
       {"Donut", 12},
       {"Bell", 12},
       {"Dice", 12}},
      /* 37 */
      {{"Pawn", 18},
       {"Umbrella", 9},
       {"Apple", 18},
       {"Pencil", 18},
       {"Gift", 18},
       {"House", 18},
       {"Potion", 15},
       {"Lollipop", 15},
       {"Carrot", 18},
       {"Cupcake", 15}},
      /* 38 */
      {{"Umbrella", 9},
       {"Tree", 9},
       {"Snowman", 9},
       {"Star", 9},
       {"Pear", 9},
       {"Candy", 9},
       {"Flower", 9},
       {"Mushroom", 9},
       {"Rocket", 9},
       {"Heart", 9},
       {"Grapes", 12}},
      /* 39 */
      {{"Pawn", 9},
       {"Pencil", 9},
       {"Donut", 9},
       {"Bell", 9},
       {"IceCream", 12},
       {"Dice", 9},
       {"House", 9},
       {"Apple", 12},
       {"Potion", 12},
       {"Gift", 15},
       {"Lollipop", 12}},
      /* 40 */
      {{"Carrot", 12},
       {"Cupcake", 12},
       {"Umbrella", 12},
       {"Tree", 12},
       {"Star", 12},
       {"Candy", 12},
       {"Snowman", 9},
       {"Flower", 12},
       {"Heart", 9},
       {"Pear", 12},
       {"Rocket", 15}},
      /* 41 */
      {{"Grapes", 12},
       {"Mushroom", 12},
       {"Pawn", 12},
       {"Pencil", 12},
       {"House", 12},
       {"Donut", 12},
       {"Apple", 12},
       {"Bell", 12},
       {"Potion", 9},
       {"IceCream", 12},
       {"Dice", 12},
       {"Gift", 12}},
      /* 42 */
      {{"Lollipop", 12},
       {"Umbrella", 12},
       {"Carrot", 15},
       {"Cupcake", 12},
       {"Tree", 12},
       {"Candy", 12},
       {"Star", 12},
       {"Snowman", 12},
       {"Flower", 12},
       {"Heart", 12},
       {"Rocket", 15},
       {"Pear", 15}},
      /* 43 */
      {{"Grapes", 15},
       {"Pawn", 15},
       {"Mushroom", 15},
       {"Pencil", 15},
       {"House", 18},
       {"Potion", 15},
       {"Apple", 15},
       {"Donut", 15},
       {"Bell", 15},
       {"Gift", 15},
       {"IceCream", 12}},
      /* 44 */
      {{"Dice", 9},
       {"Umbrella", 9},
       {"Lollipop", 9},
       {"Carrot", 9},
       {"Cupcake", 9},
       {"Tree", 9},
       {"Candy", 9},
       {"Star", 9},
       {"Snowman", 9},
       {"Flower", 9},
       {"Heart", 9},
       {"Rocket", 6}},
      /* 45 */
      {{"Pear", 12},
       {"Grapes", 9},
       {"Pawn", 12},
       {"Mushroom", 9},
       {"Pencil", 12},
       {"House", 9},
       {"Potion", 12},
       {"Apple", 9},
       {"Donut", 9},
       {"Bell", 9},
       {"Gift", 12},
       {"IceCream", 6}},
      /* 46 */
      {{"Dice", 12},
       {"Umbrella", 12},
       {"Lollipop", 15},
       {"Carrot", 12},
       {"Cupcake", 12},
       {"Tree", 15},
       {"Candy", 12},
       {"Star", 12},
       {"Snowman", 9},
       {"Flower", 12},
       {"Heart", 9}},
      /* 47 */
      {{"Rocket", 12},
       {"Pear", 9},
       {"Grapes", 12},
       {"Pawn", 9},
       {"Mushroom", 12},
       {"Pencil", 9},
       {"House", 12},
       {"Potion", 12},
       {"Apple", 15},
       {"Donut", 15},
       {"Bell", 12},
       {"Gift", 15}},
      /* 48 */
      {{"IceCream", 15},
       {"Dice", 15},
       {"Umbrella", 12},
       {"Lollipop", 15},
       {"Carrot", 15},
       {"Cupcake", 15},
       {"Tree", 12},
       {"Candy", 12},
       {"Star", 12},
       {"Snowman", 9},
       {"Flower", 12},
       {"Heart", 12}},
      /* 49 */
      {{"Rocket", 18},
       {"Pear", 12},
       {"Grapes", 15},
       {"Pawn", 18},
       {"Mushroom", 12},
       {"Pencil", 15},
       {"House", 15},
       {"Potion", 12},
       {"Apple", 15},
       {"Donut", 12},
       {"Bell", 12},
       {"Gift", 12}},
  };
  // clang-format on
}

// From level 20 on the countdown comes from level (L - 20) mod 6 + 20: the late levels come in
// six strands (20, 26, 32, 38, 44; 21, 27, ...), each a little larger than the one before and
// growing along itself, and each of the six times is the time of the largest level of its
// strand. Beyond level 49 any layout of 20 to 48 may come with any of those six times, so none
// is under 2 s an object of the largest late level.
constexpr int kFirstSharedTime = 20;
// Both the number of shared times and the stride between levels of a strand. Level 47 gives (47 -
// 20) mod 6 + 20 = 23, so 23, 29, 35, 41 and 47 form one strand. Another value here would regroup
// the levels, and the layouts, sized to grow along strands of this stride, would no longer match.
constexpr int kSharedTimes = 6;
// Nobody should race the clock while learning: about 3 s an object and 20 s to look, rounded
// up to 10 s, never under a minute.
constexpr int kMinimumSeconds = 60;

// Adds up the amounts, not the number of types: level 2 has four entries of 6, 9, 6 and 9 and
// counts 30. A level without entries counts 0. Both passes of Build take their sizes from here, so
// a changed layout carries through to the times by itself.
int ObjectCount(const Level& level) {
  int count = 0;
  for (const LevelObjectData& entry : level.objects) count += entry.objectAmount;
  return count;
}

// Adding 9 before the integer division rounds up to the next ten and leaves exact tens alone.
// Level 2 with 30 objects gives 110 and stays at 110; level 1 with 18 gives 74 and becomes 80. The
// minimum decides up to 13 objects: the 9 of level 0 give 47, rounded to 50, then lifted to 60,
// while 14 objects already give 70.
int SecondsFor(int objectCount) {
  const int seconds = 3 * objectCount + 20;
  return std::max(kMinimumSeconds, (seconds + 9) / 10 * 10);
}

// Returns the levels in table order, so a level's place in the vector is its number. The table
// must reach at least level 25, because the last loop writes to entries 20 to 25 without checking
// the size. Levels from 26 on keep the time of their own count in the list; the strand times are
// stored in those six entries alone.
std::vector<Level> Build() {
  std::vector<Level> levels;
  // The table is a temporary that lives until the loop ends. The reference is not const so that
  // each layout can be moved out instead of copying its strings; the emptied layout is not read
  // again.
  for (Layout& layout : Layouts()) {
    Level level;
    // Taken before the push, when the size still equals the position the new level will get: 0 for
    // the first.
    level.levelIndex = static_cast<int>(levels.size());
    level.objects = std::move(layout);
    // Has to follow the move into level.objects, since the count is read from the level. Done
    // earlier it would see no objects and give every level the minimum of 60 s.
    level.secondsToComplete = SecondsFor(ObjectCount(level));
    levels.push_back(std::move(level));
  }
  // The largest object count from level 20 to the end of the list. It is gathered over all strands
  // before any shared time is set, because the floor below applies to each of the six.
  int largestLate = 0;
  for (std::size_t i = kFirstSharedTime; i < levels.size(); ++i) {
    largestLate = std::max(largestLate, ObjectCount(levels[i]));
  }
  // Two seconds an object, rounded up to ten as in SecondsFor. The largest late layout is level 49
  // with 168 objects: 336 s becomes 340 s.
  const int floorSeconds = (2 * largestLate + 9) / 10 * 10;
  // One turn for each strand, named by its first level, 20 to 25. Starting from the floor means
  // that a strand of small levels still gets a time that suits the largest layout.
  for (int i = kFirstSharedTime; i < kFirstSharedTime + kSharedTimes; ++i) {
    int seconds = floorSeconds;
    // Walks the strand from its own first level to the end of the list and keeps the longest time.
    // For i = 20 the levels 20, 26, 32, 38 and 44 hold 84, 93, 99, 102 and 105 objects; the last
    // needs 335 s, rounded to 340, which equals the floor. For i = 25 the strand ends at level 49,
    // whose 168 objects need 524 s, rounded to 530. Taking the maximum keeps this right even if a
    // strand does not grow steadily.
    for (std::size_t j = static_cast<std::size_t>(i); j < levels.size(); j += kSharedTimes)
      seconds = std::max(seconds, SecondsFor(ObjectCount(levels[j])));
    // Overwrites the time from the first pass. Level 20 alone would have 280 s for its 84 objects
    // and now has 340; the change can only lengthen it, as the level itself is part of the strand.
    levels[static_cast<std::size_t>(i)].secondsToComplete = seconds;
  }
  return levels;
}

}  // namespace

// Built on the first call and kept until the program ends, so references into the list stay valid
// and later calls cost next to nothing. The language guarantees a single build even when threads
// make the first call together. The list is const: a caller that wants a changed level has to copy
// it.
const std::vector<tripile::Level>& BuiltInLevels() {
  static const std::vector<Level> levels = Build();
  return levels;
}

}  // namespace tripile::content
