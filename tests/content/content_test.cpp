// The built-in content: object types, levels and fixed scene positions hold together with each
// other and with the limits of the pool, the bar, the boxes and the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <fmt/format.h>

#include "content/layout.h"
#include "content/levels.h"
#include "content/object_types.h"
#include "content/presentation.h"
#include "content/shape_bounds.h"
#include "content/shape_parts.h"

namespace tripile::content {
namespace {

using eng::Vec3;

// Adds up objectAmount over the level's entries, so a level without entries counts 0. Three
// entries of 3 give 9. The ramp and countdown tests measure a level's size with this sum.
int ObjectCount(const Level& level) {
  int count = 0;
  for (const LevelObjectData& entry : level.objects) count += entry.objectAmount;
  return count;
}

// CIE L*a*b* of a linear colour, to judge how different two colours look.
Vec3 Lab(eng::Color c) {
  // The weighted sums turn linear RGB into XYZ, and x and z are divided by the white point. For
  // pure white x, y and z then all come out near 1, which puts both colour axes near 0.
  const float x = (0.4124f * c.r + 0.3576f * c.g + 0.1805f * c.b) / 0.95047f;
  const float y = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  const float z = (0.0193f * c.r + 0.1192f * c.g + 0.9505f * c.b) / 1.08883f;
  // Near black a straight line replaces the cube root, whose slope would grow without bound there.
  // Black gives 16/116, which makes the lightness 116 * 16/116 - 16 = 0.
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  // Lightness lands in x and the two colour axes in y and z, which is how the colour test reads
  // them.
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// Non-fatal checks, so one run reports each wrong axis. The tolerance absorbs the rounding of the
// rotations and of expected values written with five digits, such as 0.70711.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

// --- Shape bounds ------------------------------------------------------------------------------

struct BoundsCase {
  const char* what;
  eng::ShapePart part;
  Vec3 turn;  // Euler degrees of the whole shape
  Vec3 min;
  Vec3 max;
};

// Sends one part at a time through PartBounds, so a failure points at a single primitive. The
// expected corners follow from the sizes: the capsule's half height is 1 / 2 + 0.2 = 0.7, since
// its length leaves out the caps.
TEST(ContentShapeBounds, BoxesEachPrimitiveTightly) {
  constexpr Rgb kAny = 0xFFFFFF;
  const std::vector<BoundsCase> cases{
      {"ball", Ball(0.5f, {1, 2, 3}, kAny), {}, {0.5f, 1.5f, 2.5f}, {1.5f, 2.5f, 3.5f}},
      {"ellipsoid on its side",
       Ellipsoid({0.2f, 0.6f, 0.3f}, {}, kAny, {0, 0, 90}),
       {},
       {-0.6f, -0.2f, -0.3f},
       {0.6f, 0.2f, 0.3f}},
      {"block turned 45",
       Block({1, 1, 2}, {}, kAny, 0.1f, {0, 0, 45}),
       {},
       {-0.70711f, -0.70711f, -1},
       {0.70711f, 0.70711f, 1}},
      {"cylinder lying along z",
       Cylinder(0.25f, 2, {}, kAny, {90, 0, 0}),
       {},
       {-0.25f, -0.25f, -1},
       {0.25f, 0.25f, 1}},
      {"cone upright",
       Cone(0.4f, 1, {0, 1, 0}, kAny),
       {},
       {-0.4f, 0.5f, -0.4f},
       {0.4f, 1.5f, 0.4f}},
      {"torus flat", Torus(0.5f, 0.1f, {}, kAny), {}, {-0.6f, -0.1f, -0.6f}, {0.6f, 0.1f, 0.6f}},
      {"torus facing z",
       Torus(0.5f, 0.1f, {}, kAny, {90, 0, 0}),
       {},
       {-0.6f, -0.6f, -0.1f},
       {0.6f, 0.6f, 0.1f}},
      {"capsule counts its caps",
       Capsule(0.2f, 1, {}, kAny),
       {},
       {-0.2f, -0.7f, -0.2f},
       {0.2f, 0.7f, 0.2f}},
      {"star slab",
       Star(5, 0.8f, 0.3f, 0.2f, {}, kAny),
       {},
       {-0.8f, -0.8f, -0.1f},
       {0.8f, 0.8f, 0.1f}},
      {"heart slab", Heart(1.2f, 0.4f, {}, kAny), {}, {-0.6f, -0.6f, -0.2f}, {0.6f, 0.6f, 0.2f}},
      {"offset moves with the turn",
       Ball(0.1f, {1, 0, 0}, kAny),
       {0, 90, 0},
       {-0.1f, -0.1f, -1.1f},
       {0.1f, 0.1f, -0.9f}},
      {"part turn then shape turn",
       Cylinder(0.1f, 1, {}, kAny, {0, 0, 90}),
       {0, 90, 0},
       {-0.1f, -0.1f, -0.5f},
       {0.1f, 0.1f, 0.5f}},
  };
  for (const BoundsCase& c : cases) {
    // The turn swings the part's offset as well as its outline: the ball of radius 0.1 at (1, 0,
    // 0), turned 90 degrees about y, ends up at (0, 0, -1) and spans -1.1 to -0.9 in z.
    const Bounds b = PartBounds(c.part, eng::EulerDegrees(c.turn));
    ExpectNear(b.min, c.min, std::string(c.what) + " min");
    ExpectNear(b.max, c.max, std::string(c.what) + " max");
  }
}

TEST(ContentShapeBounds, ShapeJoinsPartsAndCanSkipDecor) {
  const eng::ShapeDesc shape{{
      Ball(0.5f, {0, 0, 0}, 0xFFFFFF),
      Decor(Cylinder(0.05f, 1.0f, {0, 1.0f, 0}, 0xFFFFFF)),
  }};
  // The ball covers y from -0.5 to 0.5 and the cylinder, 1 long and centred at y = 1, covers 0.5
  // to 1.5. Joined they reach from -0.5 to 1.5, while x and z stay with the wider ball.
  const Bounds all = ShapeBounds(shape);
  ExpectNear(all.min, {-0.5f, -0.5f, -0.5f}, "all min");
  ExpectNear(all.max, {0.5f, 1.5f, 0.5f}, "all max");
  EXPECT_FLOAT_EQ(all.Span(), 2.0f);
  // The identity turn is written out to reach the third argument, which leaves out the decor.
  // Without the cylinder the top falls back to the ball's 0.5.
  const Bounds colliding = ShapeBounds(shape, eng::Quat{1, 0, 0, 0}, true);
  EXPECT_FLOAT_EQ(colliding.max.y, 0.5f);
  EXPECT_FLOAT_EQ(ShapeBounds(eng::ShapeDesc{}).Span(), 0.0f);
}

// --- Object types ------------------------------------------------------------------------------

TEST(ContentObjectTypes, NamesAndIdsAreUniquePlainNouns) {
  const auto& types = ObjectTypes();
  ASSERT_GE(types.size(), 24u);
  std::set<std::string> names;
  std::set<int> ids;
  for (const ObjectTypeDef& type : types) {
    // Fatal, because front() on an empty string is undefined.
    ASSERT_FALSE(type.name.empty());
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(type.name.front()))) << type.name;
    EXPECT_TRUE(std::all_of(type.name.begin(), type.name.end(), [](unsigned char c) {
      return std::isalpha(c) != 0;
    })) << type.name;
    EXPECT_TRUE(names.insert(type.name).second) << "duplicate name " << type.name;
    EXPECT_TRUE(ids.insert(type.id).second) << "duplicate id " << type.id;
    EXPECT_GT(type.id, 0) << type.name;
  }
}

TEST(ContentObjectTypes, FindsEveryTypeByItsExactName) {
  // Compares addresses, not contents: the lookup has to return the entry inside the table that
  // ObjectTypes() hands out, so a copy of the entry would fail.
  for (const ObjectTypeDef& type : ObjectTypes()) EXPECT_EQ(FindObjectType(type.name), &type);
  // Near misses pin the match as exact: there is no trimming, no case folding and no default for
  // an empty name.
  for (const char* unknown : {"", "apple", "Apple ", "Spoon"}) {
    EXPECT_EQ(FindObjectType(unknown), nullptr) << "'" << unknown << "'";
  }
}

TEST(ContentObjectTypes, FieldSizeIsAHandfulWithAFewCollidersThatFollowIt) {
  for (const ObjectTypeDef& type : ObjectTypes()) {
    SCOPED_TRACE(type.name);
    EXPECT_EQ(type.templateScale, Vec3{0.5f});
    const Bounds visible = ShapeBounds(type.shape);
    // With the scale held at 0.5 the factors cancel (0.5 * 2 = 1), so the limits of 1.3 and 1.8
    // apply directly to the span of the visible shape, decor included.
    const float onField = visible.Span() * type.templateScale.x * 2.0f;
    EXPECT_GE(onField, 1.3f);
    EXPECT_LE(onField, 1.8f);

    const auto colliding = std::count_if(type.shape.parts.begin(), type.shape.parts.end(),
                                         [](const eng::ShapePart& p) { return p.collides; });
    EXPECT_GE(colliding, 1);
    EXPECT_LE(colliding, 4);
    // The collider covers most of what the player sees along every axis.
    const Vec3 cover = ShapeBounds(type.shape, eng::Quat{1, 0, 0, 0}, true).Size() / visible.Size();
    // The division works per axis. A ball 1 high with a decor rod adding another 1 on top has a
    // cover of 0.5 in y and fails.
    for (int axis = 0; axis < 3; ++axis) EXPECT_GE(cover[axis], 0.65f) << "axis " << axis;
  }
}

TEST(ContentObjectTypes, MainColoursAreBrightAndClearlyApart) {
  // The first part is the body and carries the type's main colour.
  std::vector<std::pair<std::string, Vec3>> mains;
  for (const ObjectTypeDef& type : ObjectTypes()) {
    ASSERT_FALSE(type.shape.parts.empty()) << type.name;
    const Vec3 lab = Lab(type.shape.parts.front().color);
    const float chroma = std::hypot(lab.y, lab.z);
    // Two ways to pass: enough distance from the grey axis, or near-white. White has a chroma
    // close to 0 but a lightness of 100 and passes; a mid grey fails both.
    EXPECT_TRUE(chroma >= 35.0f || lab.x >= 90.0f)
        << type.name << " looks muddy: L " << lab.x << " chroma " << chroma;
    mains.emplace_back(type.name, lab);
  }
  for (std::size_t i = 0; i < mains.size(); ++i) {
    // Starting at i + 1 takes each pair once and keeps a type from being compared with itself,
    // where the distance would be 0.
    for (std::size_t j = i + 1; j < mains.size(); ++j) {
      EXPECT_GE(glm::distance(mains[i].second, mains[j].second), 20.0f)
          << mains[i].first << " and " << mains[j].first << " look alike";
    }
  }
}

TEST(ContentObjectTypes, BarPoseFitsACellAndFacesTheCamera) {
  // Close to unit length (0.357 squared plus 0.934 squared is about 1), so the dot products below
  // are cosines of the angle to the camera.
  const Vec3 towardCamera{0.0f, -0.357f, -0.934f};
  for (const ObjectTypeDef& type : ObjectTypes()) {
    SCOPED_TRACE(type.name);
    EXPECT_FLOAT_EQ(type.cellScale.x, type.cellScale.y);
    EXPECT_FLOAT_EQ(type.cellScale.x, type.cellScale.z);
    const eng::Quat pose = eng::EulerDegrees(type.endRotation);
    // The right factor acts first: the object takes its pose, then the view turn. In the resulting
    // box x and y are screen width and height and z is depth, which is why only x and y are held
    // to the cell size.
    const Bounds onScreen = ShapeBounds(type.shape, ViewFromWorld() * pose);
    const Vec3 size = onScreen.Size() * type.cellScale.x;
    EXPECT_LE(std::max(size.x, size.y), 1.6f) << "wider than a 1.9 cell allows";
    EXPECT_GE(std::max(size.x, size.y), 1.2f) << "lost in its cell";
    EXPECT_LE(std::abs(onScreen.Centre().x * type.cellScale.x), 0.15f) << "off to one side";
    // Lifted by yOffset, the object's middle sits on the cell's middle.
    const float up = onScreen.Centre().y * type.cellScale.x +
                     type.yOffset * std::cos(glm::radians(kViewPitchDeg));
    // The camera pitch shortens the lift on screen, hence the cosine. When the pose, the shape or
    // the scale changes, yOffset has to become -centre.y * scale / cos(pitch) again.
    EXPECT_NEAR(up, 0.0f, 1e-4f);
    EXPECT_LE(std::abs(type.yOffset), 0.3f);
    // Never shown from behind: the face side (-z) or the top (+y) turns toward the player.
    const float face = glm::dot(pose * Vec3{0, 0, -1}, towardCamera);
    const float top = glm::dot(pose * Vec3{0, 1, 0}, towardCamera);
    // A cosine above 0.5 means less than 60 degrees away; one of the two sides is enough.
    EXPECT_GT(std::max(face, top), 0.5f);
  }
}

TEST(ContentObjectTypes, EndScalesShrinkSoThatAWholeBoxLoadFits) {
  // Inside, a box floor is about 2.2 by 1.8; a full load of bounding squares lies flat on it.
  constexpr float kBoxFloor = 2.2f * 1.8f;
  for (const ObjectTypeDef& type : ObjectTypes()) {
    SCOPED_TRACE(type.name);
    ASSERT_EQ(type.endScales.size(), 8u);
    const float span = ShapeBounds(type.shape).Span();
    for (std::size_t id = 0; id < type.endScales.size(); ++id) {
      EXPECT_GT(type.endScales[id], 0.0f);
      if (id > 0) {
        EXPECT_LT(type.endScales[id], type.endScales[id - 1]) << "id " << id;
      }
      // Id 0 stands for 3 objects, id 1 for 6 and id 7 for 24, the largest amount the level test
      // allows.
      const int load = id == 0 ? 3 : 3 * (static_cast<int>(id) + 1);
      const float inBox = kBoxScaleFactor * type.endScales[id] * span;
      // Compares areas, with each object counted as a square on its longest side. The floor is
      // 3.96, so six objects at id 1 allow a side of up to 0.81 and twenty-four at id 7 allow
      // 0.41.
      EXPECT_LE(static_cast<float>(load) * inBox * inBox, kBoxFloor) << "id " << id;
      // At id 0 this cap is the tighter one, as the area alone would allow a side of about 1.15.
      // With the lower limit after the loop, the first size has a window from 0.9 to 1.0.
      EXPECT_LE(inBox, 1.0f) << "id " << id;
    }
    EXPECT_GE(kBoxScaleFactor * type.endScales.front() * span, 0.9f) << "first level too small";
  }
}

// --- Levels ------------------------------------------------------------------------------------

TEST(ContentLevels, FiftyLevelsOfKnownTypes) {
  const auto& levels = BuiltInLevels();
  ASSERT_EQ(levels.size(), 50u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The stored index counts from 0 and has to equal the position, so a level inserted in the
    // middle means renumbering the later ones.
    EXPECT_EQ(levels[i].levelIndex, static_cast<int>(i));
    // Built anew for each level: a type may return in later levels but may not be split over two
    // entries of one.
    std::set<std::string> seen;
    for (const LevelObjectData& entry : levels[i].objects) {
      EXPECT_NE(FindObjectType(entry.objectType), nullptr)
          << "level " << i << " names " << entry.objectType;
      EXPECT_TRUE(seen.insert(entry.objectType).second)
          << "level " << i << " lists " << entry.objectType << " twice";
    }
  }
}

TEST(ContentLevels, TutorialIsThreeTypesOfThreeOnTheTutorPoints) {
  const Level& tutorial = BuiltInLevels().front();
  ASSERT_EQ(tutorial.objects.size(), 3u);
  for (const LevelObjectData& entry : tutorial.objects) EXPECT_EQ(entry.objectAmount, 3);
  EXPECT_EQ(static_cast<std::size_t>(ObjectCount(tutorial)), TutorPoints().size());
}

TEST(ContentLevels, EveryEntryFitsThePoolAndEveryRowHasItsBoxPoints) {
  const auto& levels = BuiltInLevels();
  // Starts at 1 because the tutorial's amounts of 3 would fail the lower limit of 6.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    const auto& entries = levels[i].objects;
    for (const LevelObjectData& entry : entries) {
      // An entry of 3 would silently become 6 and anything under 3 has no box scale.
      EXPECT_EQ(entry.objectAmount % 3, 0) << "level " << i << " " << entry.objectType;
      EXPECT_GE(entry.objectAmount, 6) << "level " << i << " " << entry.objectType;
      EXPECT_LE(entry.objectAmount, 24) << "level " << i << " " << entry.objectType;
    }
    // Fatal on both sides, as the size becomes an index: below 3 the unsigned subtraction would
    // wrap, and above 12 it would pass the last of the ten sets. Three entries use set 0, twelve
    // use set 9.
    ASSERT_GE(entries.size(), 3u) << "level " << i;
    ASSERT_LE(entries.size(), 12u) << "level " << i;
    EXPECT_GE(BoxPointSets()[entries.size() - 3].size(), entries.size()) << "level " << i;
  }
}

TEST(ContentLevels, DifficultyRampsGentlyToABigFinish) {
  const auto& levels = BuiltInLevels();
  // A new high only ever beats the hardest level so far by a little, and a level adds at most
  // one type to the one before.
  int hardest = ObjectCount(levels.front());
  for (std::size_t i = 1; i < levels.size(); ++i) {
    // With the tutorial's 9 objects, level 1 may hold up to 21; if it holds 18, level 2 may reach
    // 30. An easier level leaves the mark where it is and so doesn't shrink the room for the next
    // peak.
    EXPECT_LE(ObjectCount(levels[i]), hardest + 12) << "level " << i;
    EXPECT_LE(levels[i].objects.size(), levels[i - 1].objects.size() + 1) << "level " << i;
    hardest = std::max(hardest, ObjectCount(levels[i]));
  }
  // Each stretch of ten is harder on average than the one before.
  auto average = [&levels](std::size_t from) {
    int sum = 0;
    for (std::size_t i = from; i < from + 10; ++i) sum += ObjectCount(levels[i]);
    // Whole-number division drops the fraction, so a stretch has to be ahead in its whole average
    // to count as harder.
    return sum / 10;
  };
  for (std::size_t from = 10; from < levels.size(); from += 10) {
    EXPECT_GT(average(from), average(from - 10)) << "levels " << from;
  }
  for (std::size_t i = 40; i < levels.size(); ++i) {
    EXPECT_GE(levels[i].objects.size(), 8u) << "level " << i;
    EXPECT_GE(ObjectCount(levels[i]), 100) << "level " << i;
    EXPECT_LE(ObjectCount(levels[i]), 180) << "level " << i;
  }
}

TEST(ContentLevels, NewShapesKeepComingUntilAllAreMet) {
  const auto& levels = BuiltInLevels();
  std::map<std::string, std::size_t> firstSeen;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // emplace leaves an existing key alone, and the levels run upward, so the map keeps the first
    // level of each type.
    for (const LevelObjectData& entry : levels[i].objects) firstSeen.emplace(entry.objectType, i);
  }
  for (const ObjectTypeDef& type : ObjectTypes()) {
    EXPECT_TRUE(firstSeen.count(type.name)) << type.name << " is never played";
  }
  // The set sorts the levels and merges types that arrive together, which gives the rising list
  // the gap check needs.
  std::set<std::size_t> introductions;
  for (const auto& [name, level] : firstSeen) introductions.insert(level);
  std::size_t previous = 0;
  for (const std::size_t level : introductions) {
    // A gap of 2 leaves one level without a new type: introductions at 3 and 5 pass, 3 and 6 fail.
    // The rising order keeps the unsigned difference from wrapping.
    EXPECT_LE(level - previous, 2u) << "no new type for too long before level " << level;
    previous = level;
  }
}

TEST(ContentLevels, EveryCountdownLeavesTimeForItsLayout) {
  const auto& levels = BuiltInLevels();
  for (const Level& level : levels) {
    EXPECT_EQ(level.secondsToComplete % 10, 0) << "level " << level.levelIndex;
    // For the tutorial's 9 objects this asks for 47 seconds, which the rule of whole tens lifts to
    // 50.
    EXPECT_GE(level.secondsToComplete, 3 * ObjectCount(level) + 20) << "level " << level.levelIndex;
  }
  // The countdown of level L >= 20 is taken from level (L - 20) mod 6 + 20, and from level 50 on
  // the layout is any of 20 to 48: each of those six times must cover every late layout.
  for (int stored = 0; stored < 200; ++stored) {
    // Levels 0 to 25 map to themselves, 26 goes back to 20, and 50 also gives 20, since 30 is a
    // multiple of 6.
    const int timeFrom = stored <= 19 ? stored : (stored - 20) % 6 + 20;
    const int seconds = levels[static_cast<std::size_t>(timeFrom)].secondsToComplete;
    const int firstLayout = stored < 50 ? stored : 20;
    const int lastLayout = stored < 50 ? stored : 49;
    for (int layout = firstLayout; layout <= lastLayout; ++layout) {
      // A looser floor than the one above, because time and layout may come from different levels.
      // A layout of 180 objects needs a source level of at least 360 seconds.
      EXPECT_GE(seconds, 2 * ObjectCount(levels[static_cast<std::size_t>(layout)]))
          << "stored level " << stored << " with layout " << layout;
    }
  }
}

// --- Layout ------------------------------------------------------------------------------------

TEST(ContentLayout, TutorPointsSpreadOverTheTrayWithRoomToLand) {
  const auto& points = TutorPoints();
  ASSERT_EQ(points.size(), 9u);
  for (const Vec3& p : points) {
    EXPECT_GE(p.x, -3.5f);
    EXPECT_LE(p.x, 3.5f);
    EXPECT_GE(p.y, -2.5f);
    EXPECT_LE(p.y, 5.0f);
    // One shared z, which the area check further down relies on when it leaves z out.
    EXPECT_FLOAT_EQ(p.z, 1.5f);
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      EXPECT_GE(glm::distance(points[i], points[j]), 2.2f) << i << " and " << j;
    }
  }
  // No triple stands in a straight line: each spans a real triangle.
  for (std::size_t t = 0; t < points.size(); t += 3) {
    const Vec3 a = points[t + 1] - points[t];
    const Vec3 b = points[t + 2] - points[t];
    // Half the cross product of two edges is the triangle's area, and points in a line give 0.
    // Edges (2, 0) and (0, 1) give exactly 1 and just pass.
    EXPECT_GE(std::abs(a.x * b.y - a.y * b.x) * 0.5f, 1.0f) << "triple " << t / 3;
  }
}

TEST(ContentLayout, BoxRowsAreSymmetricWithEvenSpacingOnAHalfSpacingGrid) {
  const auto& rows = BoxPointSets();
  ASSERT_EQ(rows.size(), 10u);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    SCOPED_TRACE(fmt::format("row of {}", n + 3));
    const std::size_t boxes = n + 3;
    const auto& row = rows[n];
    // Odd rows past three have one spare place, listed last: the leftmost.
    const bool spare = boxes > 3 && boxes % 2 == 1;
    // Three boxes have 3 places, four have 4 and five have 6. Fatal, because the checks below
    // index the row by box.
    ASSERT_EQ(row.size(), boxes + (spare ? 1 : 0));
    std::vector<float> xs;
    for (const Vec3& p : row) {
      EXPECT_FLOAT_EQ(p.y, 0.0f);
      EXPECT_FLOAT_EQ(p.z, 0.0f);
      xs.push_back(p.x);
    }
    if (spare) {
      EXPECT_FLOAT_EQ(row.back().x, *std::min_element(xs.begin(), xs.end()));
    }
    // The boxes themselves are placed left to right.
    for (std::size_t i = 1; i < boxes; ++i)
      EXPECT_NEAR(row[i].x - row[i - 1].x, kBoxSpacing, 1e-5f) << "box " << i;
    // Sorting has to wait until the placing order is checked. It moves the spare place to the
    // front, so mirror partners stand at i and size - 1 - i.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_NEAR(xs[i], -xs[xs.size() - 1 - i], 1e-5f) << "place " << i;
      // Only the row of three has a box at the centre; the others stand on the half grid.
      const float grid = xs[i] / kBoxSpacing + (boxes == 3 ? 0.0f : 0.5f);
      // Four boxes stand at -1.5, -0.5, 0.5 and 1.5 spacings; adding 0.5 gives whole numbers,
      // which rounding leaves as they are.
      EXPECT_NEAR(grid, std::round(grid), 1e-5f) << "place " << i;
    }
  }
  EXPECT_NEAR(rows[0][0].x, -kBoxSpacing, 1e-5f);
  EXPECT_NEAR(rows[1][0].x, -1.5f * kBoxSpacing, 1e-5f);
  EXPECT_NEAR(rows[2][0].x, -1.5f * kBoxSpacing, 1e-5f);  // five boxes: the first four on screen
}

}  // namespace
}  // namespace tripile::content
