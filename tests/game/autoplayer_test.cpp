// The autoplayer's report of a level it cannot finish (one line that says what is left and
// why), its human pace, the countdown it reports, and when it spends boosters of its own.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/level_controller.h"
#include "game/play/selectable_object.h"
#include "support/game_fixture.h"

namespace tripile::testing {
namespace {

// A small level of a known make-up on level 20, where every booster is open.
const std::vector<LevelObjectData> kSmallLevel{
    {"Mushroom", 6}, {"Dice", 9}, {"Donut", 6}, {"Apple", 9}};

std::array<int, 4> Stocks(GameFixture& f) {
  std::array<int, 4> s{};
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = keys::Get(f.store(), keys::kBoosterStock[i]);
  return s;
}

// Taps an object of `type` that shows on top and waits until it stands in the bar.
bool TapInto(GameFixture& f, const std::string& type) {
  for (SelectableObject* o : RestingObjects(f, type)) {
    const auto p = TapPointOf(f.session(), *o);
    if (!p) continue;
    f.Tap(*p);
    return f.RunUntil([&] { return f.HasLanded(*o); }, 2.0f);
  }
  return false;
}

TEST(Autoplayer, GivesUpOnAnObjectOutOfReachWithOneLineSayingWhere) {
  GameFixture f({.level = 2, .seed = 3});
  f.Settle(0.8f);
  SelectableObject& lost = *f.Field().front();
  Pin(lost, {0.0f, 0.0f, 8.0f});  // under the tray's floor
  Autoplayer player(f.session());
  player.stallSeconds = 5.0f;
  const LevelResult r = player.PlayCurrentLevel(200.0f);
  EXPECT_EQ(r.result, "stalled");
  // Given up soon after the last pick, not at the end of the level's time.
  EXPECT_LT(r.timeUsed, 60.0f);
  EXPECT_NE(r.stall.find(lost.objectType + " #" + std::to_string(lost.id)), std::string::npos)
      << r.stall;
  EXPECT_NE(r.stall.find("out of the tray"), std::string::npos) << r.stall;
  EXPECT_NE(r.ToJson().find("\"stall\""), std::string::npos);
  const auto& lines = f.log().Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const eng::log::Line& l) {
                            return l.text.find("stalled") != std::string::npos;
                          }),
            1);
}

TEST(Autoplayer, AWonLevelHasNoStallInItsReport) {
  GameFixture f({.level = 2, .seed = 3});
  Autoplayer player(f.session());
  const LevelResult r = player.PlayCurrentLevel();
  EXPECT_EQ(r.result, "won");
  EXPECT_TRUE(r.stall.empty());
  EXPECT_EQ(r.ToJson().find("stall"), std::string::npos);
}

// The human pace: the same seed plays the same level the same way, slower than the fast pace.
TEST(Autoplayer, AHumanPaceRepeatsAndTakesLongerThanTheFastOne) {
  auto play = [](Pace pace) {
    GameFixture f({.level = 3, .seed = 5});
    Autoplayer player(f.session());
    player.pace = pace;
    return player.PlayCurrentLevel();
  };
  const LevelResult fast = play(Pace::kFast);
  const LevelResult human = play(Pace::kHuman);
  const LevelResult again = play(Pace::kHuman);
  EXPECT_EQ(fast.result, "won");
  EXPECT_EQ(human.result, "won");
  EXPECT_EQ(human.ToJson(), again.ToJson());
  EXPECT_NE(human.ToJson().find("\"pace\":\"human\""), std::string::npos) << human.ToJson();
  EXPECT_NE(fast.ToJson().find("\"pace\":\"fast\""), std::string::npos) << fast.ToJson();
  // 30 objects: over a second a tap at a person's pace, a quarter of that at the fast one.
  EXPECT_GT(human.timeUsed, 2.0f * fast.timeUsed);
  EXPECT_GT(human.timeUsed, 30.0f);
}

// The Freeze's introduction stops the countdown for ten seconds of the level's play: the report
// counts the countdown's own seconds apart from the time played.
TEST(Autoplayer, TheCountdownUsedLeavesOutAFreeze) {
  // Large enough that the quick pace is still at it when the freeze ends.
  const std::vector<LevelObjectData> fortyEight{
      {"Mushroom", 12}, {"Dice", 12}, {"Donut", 12}, {"Apple", 12}};
  GameFixture f(
      {.level = 14,
       .introductionsDone = false,
       .layout = fortyEight,
       .prepare = [](eng::KeyValueStore& s) { keys::Set(s, keys::kIntroductionsDone, 3); }});
  Autoplayer player(f.session());
  const LevelResult r = player.PlayCurrentLevel();
  ASSERT_EQ(r.result, "won");
  EXPECT_EQ(r.boosters, 1);
  EXPECT_EQ(keys::Get(f.store(), keys::kIntroductionsDone), 4);
  EXPECT_NEAR(r.timeUsed - r.countdownUsed, 10.0f, 0.1f);
  EXPECT_NE(r.ToJson().find("\"countdownUsed\":"), std::string::npos) << r.ToJson();
}

// At a person's pace boosters go to a level whose pace so far would bring the win with half the
// countdown or less left (two stars, not three): with them it takes less of its countdown, and
// still a good part of it. With time to spare it spends none and plays as it would without.
TEST(Autoplayer, SpendsBoostersForTheThirdStarOnlyWhenThePaceWouldLoseIt) {
  struct Case {
    const char* name;
    int seconds;  // the countdown; 0 keeps the level's own
    bool spends;
  };
  for (const Case& c : {Case{"time to spare", 0, false}, Case{"a tight countdown", 70, true}}) {
    SCOPED_TRACE(c.name);
    auto play = [&](bool boosters, std::array<int, 4>* stocks) {
      GameFixture f({.level = 20, .seed = 5, .layout = kSmallLevel});
      if (c.seconds > 0) {
        f.level().SetLevelTime(c.seconds);
        f.level().StartCountdown(c.seconds);
      }
      Autoplayer player(f.session());
      player.pace = Pace::kHuman;
      player.useBoosters = boosters;
      const LevelResult r = player.PlayCurrentLevel();
      *stocks = Stocks(f);
      return r;
    };
    std::array<int, 4> before{}, after{};
    const LevelResult plain = play(false, &before);
    const LevelResult boosted = play(true, &after);
    ASSERT_EQ(plain.result, "won");
    ASSERT_EQ(boosted.result, "won");
    if (!c.spends) {
      EXPECT_EQ(boosted.ToJson(), plain.ToJson());
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_GT(plain.countdownUsed, 0.5f * static_cast<float>(c.seconds));
    EXPECT_GT(boosted.boosters, 0);
    // Only the boosters that save time: the magnet and the freeze.
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_LT(after[0] + after[3], before[0] + before[3]);
    EXPECT_LT(boosted.countdownUsed, plain.countdownUsed - 5.0f);
    EXPECT_GT(boosted.countdownUsed, 0.2f * static_cast<float>(c.seconds));
  }
}

// Undo takes back a lone newest object only when no partner of it shows on the pile.
TEST(Autoplayer, UndoesALoneObjectOnlyWithNoPartnerInSight) {
  GameFixture f({.level = 20, .layout = kSmallLevel});
  f.Settle();
  // Two of one type, then one each of two more: four cells taken, the newest alone.
  ASSERT_TRUE(TapInto(f, "Dice"));
  ASSERT_TRUE(TapInto(f, "Dice"));
  ASSERT_TRUE(TapInto(f, "Apple"));
  ASSERT_TRUE(TapInto(f, "Donut"));
  f.Seconds(0.5f);
  Autoplayer player(f.session());
  player.useBoosters = true;
  ASSERT_NE(f.TopmostOfType("Donut"), nullptr);
  EXPECT_FALSE(player.MaybeUseBooster());
  EXPECT_EQ(Stocks(f)[1], 4);
  // Every other Donut out of sight.
  float x = 100.0f;
  for (SelectableObject* o : f.Field()) {
    if (o->objectType != "Donut") continue;
    Pin(*o, {x, 0.0f, 0.0f});
    x += 4.0f;
  }
  EXPECT_TRUE(player.MaybeUseBooster());
  EXPECT_EQ(Stocks(f)[1], 3);
  EXPECT_EQ(f.Landed().size(), 3u);
}

// With nothing on the field it can take, it mixes once it has looked in vain for a while, not
// before; without boosters it only waits.
TEST(Autoplayer, MixesWhenNothingCanBeTakenForAWhile) {
  for (const bool boosters : {false, true}) {
    SCOPED_TRACE(boosters);
    GameFixture f({.level = 20, .layout = kSmallLevel});
    ParkField(f);
    Autoplayer player(f.session());
    player.useBoosters = boosters;
    // The first look comes after 0.8 s; the mix 3 s of looking later.
    EXPECT_EQ(player.PlayCurrentLevel(0.8f + player.stuckSeconds - 0.5f).result, "timeout");
    EXPECT_EQ(Stocks(f)[2], 4);
    EXPECT_EQ(player.PlayCurrentLevel(0.8f + player.stuckSeconds + 0.5f).result, "timeout");
    EXPECT_EQ(Stocks(f)[2], boosters ? 3 : 4);
  }
}

TEST(Autoplayer, TheHumanModelGrowsWithChoicesAndDistance) {
  EXPECT_FLOAT_EQ(HickHymanSeconds(0), 0.35f);
  EXPECT_FLOAT_EQ(HickHymanSeconds(1), 0.5f);
  EXPECT_FLOAT_EQ(HickHymanSeconds(63), 0.35f + 0.15f * 6.0f);
  EXPECT_FLOAT_EQ(FittsSeconds(0.0f, 50.0f), 0.1f);
  EXPECT_FLOAT_EQ(FittsSeconds(150.0f, 50.0f), 0.3f);
  EXPECT_GT(FittsSeconds(400.0f, 50.0f), FittsSeconds(100.0f, 50.0f));
}

}  // namespace
}  // namespace tripile::testing
