// Random moves between the level's states: seeded sequences of taps, pauses, resumes, retries,
// rescues, the next level, home and the menu, ads and their rewards, lives bought, boosters, the
// packs and their purchases, quests, awards and the level chest, and trips to the background,
// pressed through the screens' controls at random moments, with the whole game checked after every
// frame. A broken rule names the seed, the step, the action and every action taken before it,
// so the run can be replayed. CI runs a few seeds; a soak runs many more, and longer
// (support/transition_settings.h, scripts/soak.sh).
//
// The actions are a table: a new way in or out of a level (home and the menu, ad rewards,
// backgrounding) is one more row with its weight and its act.
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/world.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/countdown_presenter.h"
#include "game/play/level_scope.h"
#include "game/level/level_controller.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/data/store_keys.h"
#include "game/shell/lives_manager.h"
#include "engine/ui/text.h"
#include "game/shell/screens/menu_screen.h"
#include "game/shell/ui_manager.h"
#include "support/bar_invariants.h"
#include "support/game_fixture.h"
#include "support/transition_settings.h"

namespace tripile::testing {
namespace {

class TransitionRun {
 public:
  TransitionRun(std::uint64_t seed, int steps, bool trace)
      // Some runs start on the menu (the packs, the quests and the rewards are there), some
      // with no coins (a rescue opens the shop inside the level), some with the day's reward due.
      : f_({.level = LevelFor(seed),
            .seed = seed,
            .coins = seed % 5 == 0 ? 0 : 1000,
            .stayOnMenu = seed % 3 == 0,
            .dailyTaken = seed % 4 != 1}),
        rng_(static_cast<std::mt19937::result_type>(seed)),
        skill_(seed % 2 == 0 ? 8 : 3),
        seed_(seed),
        steps_(steps),
        trace_(trace) {
    if (trace_) std::cerr << "seed " << seed_ << " starts" << std::endl;
    level_ = f_.Field();
    generation_ = f_.levelScope().Generation();
  }

  // Plays; returns "" or the first broken rule with its step and action.
  std::string Play() {
    if (std::string v = Check(); !v.empty()) return "at start: " + v;
    for (step_ = 0; step_ < steps_ && violation_.empty(); ++step_) {
      Act();
      taken_.push_back(action_);
      // At once and unbuffered: a sanitizer that stops the run leaves the trace up to here.
      if (trace_)
        std::cerr << "seed " << seed_ << " step " << step_ << ": " << action_ << std::endl;
      if (std::string v = Check(); !v.empty()) Fail(v);
      Frames(Roll(12));
    }
    return violation_;
  }

  // The actions taken, one per step, in order: "0 tap, 1 wait, ...".
  std::string Taken() const {
    std::string out;
    for (std::size_t i = 0; i < taken_.size(); ++i)
      out += (i ? ", " : "") + std::to_string(i) + " " + taken_[i];
    return out;
  }

 private:
  struct Action {
    const char* name;
    int weight;
    // Takes the action if it can be taken now; false when it cannot.
    bool (*act)(TransitionRun&);
  };

  // What the player can do. Presses go through the controls of the topmost screen, so an
  // action that no visible control offers at the moment is simply not taken.
  static const std::vector<Action>& Actions() {
    static const std::vector<Action> actions{
        {"tap", 50, [](TransitionRun& r) { return r.Tap(); }},
        {"pause", 3, [](TransitionRun& r) { return r.f_.PressControl("PauseButton"); }},
        // The moments where a pause meets the level's own changes: an object is on its way.
        {"pause during a flight", 4,
         [](TransitionRun& r) { return r.SomethingFlies() && r.f_.PressControl("PauseButton"); }},
        // A press anywhere over the tray: often a near miss on the floor.
        {"tap anywhere", 8, [](TransitionRun& r) { return r.TapAnywhere(); }},
        {"resume", 10, [](TransitionRun& r) { return r.f_.PressControl("PauseResume"); }},
        {"retry from the pause", 3, [](TransitionRun& r) { return r.f_.RetryFromPause(); }},
        {"rescue", 10, [](TransitionRun& r) { return r.f_.PressControl("RescuePay"); }},
        {"retry after a loss", 3, [](TransitionRun& r) { return r.f_.RetryAfterLoss(); }},
        {"next level", 6,
         [](TransitionRun& r) {
           return r.f_.PressControl("VictoryNoThanks") || r.f_.PressControl("VictoryNext");
         }},
        {"home from the pause", 2,
         [](TransitionRun& r) {
           return r.f_.PressControl("PauseButton") && r.f_.PressControl("PauseHome") &&
                  (r.f_.PressControl("LifeWarningHome") || true);
         }},
        {"home after a win or a loss", 2,
         [](TransitionRun& r) {
           return r.f_.PressControl("VictoryMenu") || r.f_.PressControl("LoseHome");
         }},
        {"give up the rescue", 3,
         [](TransitionRun& r) { return r.f_.PressControl("RescueGiveUp"); }},
        {"play from the menu", 8, [](TransitionRun& r) { return r.f_.PressControl("PlayButton"); }},
        {"double the coins", 3,
         [](TransitionRun& r) { return r.f_.PressControl("VictoryDouble"); }},
        {"close an ad", 6, [](TransitionRun& r) { return r.f_.PressControl("AdClose"); }},
        {"close a popup", 6,
         [](TransitionRun& r) {
           for (const char* id : {"SpecialOfferClose", "ShopClose", "NoLivesClose", "AddLivesClose",
                                  "LifeWarningCancel", "SettingsClose", "QuestsClose",
                                  "PurchaseCancel", "PackGrantedOk", "AwardContinue", "ChestClose"})
             if (r.f_.PressControl(id)) return true;
           return false;
         }},
        {"buy a life", 2,
         [](TransitionRun& r) {
           return r.f_.PressControl("NoLivesBuyOne") || r.f_.PressControl("AddLivesBuyOne");
         }},
        // The app goes to the background for a while and comes back.
        {"background", 2,
         [](TransitionRun& r) {
           r.f_.session().OnPause();
           r.f_.session().DeviceClock().Advance(static_cast<double>(r.Roll(1200)));
           r.f_.session().OnResume();
           return true;
         }},
        // The boosters, at random moments: during flights, removals, a magnet run, a freeze.
        {"magnet", 3, [](TransitionRun& r) { return r.f_.PressControl("BoosterMagnet"); }},
        {"undo", 4, [](TransitionRun& r) { return r.f_.PressControl("BoosterUndo"); }},
        {"undo during a flight", 3,
         [](TransitionRun& r) { return r.SomethingFlies() && r.f_.PressControl("BoosterUndo"); }},
        {"mix", 2, [](TransitionRun& r) { return r.f_.PressControl("BoosterMix"); }},
        {"freeze", 2, [](TransitionRun& r) { return r.f_.PressControl("BoosterFreeze"); }},
        // The shop, the packs and the rewards, opened and used at random moments.
        {"open the packs", 6, [](TransitionRun& r) { return r.f_.PressControl("MenuShop"); }},
        {"leave the packs", 3, [](TransitionRun& r) { return r.f_.PressControl("PacksBack"); }},
        {"buy a pack", 10, [](TransitionRun& r) { return r.PressOneOf(kBuyIds); }},
        {"quests and rewards", 10, [](TransitionRun& r) { return r.PressOneOf(kRewardIds); }},
        {"wait", 10, [](TransitionRun& r) { return r.Frames(r.Roll(90)), true; }},
        // Long enough for a countdown to run out now and then.
        {"wait long", 2, [](TransitionRun& r) { return r.Frames(60 * (5 + r.Roll(25))), true; }},
    };
    return actions;
  }

  // Skilled runs play the early levels (the pause button shows from level 2 on); the others
  // levels of five to seven types, whose bar fills up.
  static int LevelFor(std::uint64_t seed) {
    return seed % 2 == 0 ? 2 + static_cast<int>(seed / 2 % 4) : 8 + static_cast<int>(seed / 2 % 8);
  }

  int Roll(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Buttons of the packs (either list), their purchase sheet and thank-you panel; of the quests,
  // the award popup and the level chest.
  static constexpr const char* kBuyIds[] = {
      "BoosterDealBuy",  "FreePackWatch",   "CoinsHandfulBuy",        "StarterPackBuy",
      "NoAdsPackBuy",    "PacksTabFree",    "CoinsHandfulInLevelBuy", "StarterPackInLevelBuy",
      "PurchaseConfirm", "PurchaseConfirm", "PurchaseCancel",         "PackGrantedOk"};
  static constexpr const char* kRewardIds[] = {"MenuQuests",
                                               "QuestCompleteLevelsClaim",
                                               "QuestSpendCoinsClaim",
                                               "QuestLoseLevelsClaim",
                                               "AwardContinue",
                                               "QuestsClose",
                                               "ChestTap",
                                               "ChestClose"};

  // Presses one of the controls, drawn at random; false when that one is not on screen.
  template <std::size_t N>
  bool PressOneOf(const char* const (&ids)[N]) {
    return f_.PressControl(ids[static_cast<std::size_t>(Roll(static_cast<int>(N)))]);
  }

  // Takes one action of the table, drawn by weight; waits a frame when none can be taken.
  void Act() {
    const auto& actions = Actions();
    int total = 0;
    for (const Action& a : actions) total += a.weight;
    for (int attempt = 0; attempt < 8; ++attempt) {
      int pick = Roll(total);
      for (const Action& a : actions) {
        if (pick >= a.weight) {
          pick -= a.weight;
          continue;
        }
        action_ = a.name;
        if (a.act(*this)) return;
        break;
      }
    }
    action_ = "wait";
    Frames(1);
  }

  // Skilled taps are the autoplayer's; the others go to any free object or, half of the time,
  // to one that forms no triple, so the bar fills up and the level is lost.
  bool Tap() {
    // Under an open popup the player presses its buttons, not the field.
    if (!f_.ui().OpenPopups().empty() || f_.ui().MenuShown()) return false;
    if (Roll(10) < skill_) return PlayWell();
    return TapSomething(Roll(2) == 0);
  }

  // A tap on a free object, through the real pointer path.
  bool TapSomething(bool avoidTriples) {
    Objects resting = RestingObjects(f_);
    if (avoidTriples)
      std::erase_if(resting,
                    [&](const SelectableObject* o) { return f_.Stack(o->objectType).size() >= 2; });
    if (resting.empty()) return false;
    SelectableObject* o = resting[static_cast<std::size_t>(Roll(static_cast<int>(resting.size())))];
    const auto p = TapPointOf(f_.session(), *o);
    return p && TapAt(*p);
  }

  bool SomethingFlies() {
    for (const SelectableObject* o : f_.Field())
      if (!o->IsResting()) return true;
    return false;
  }

  bool TapAnywhere() {
    if (f_.ui().VictoryShown() || f_.ui().RescueShown() || f_.ui().PauseShown()) return false;
    const eng::Vec2 screen = f_.session().World().input.ScreenSize();
    const float x = std::uniform_real_distribution<float>(0.1f, 0.9f)(rng_);
    const float y = std::uniform_real_distribution<float>(0.25f, 0.75f)(rng_);
    return TapAt({x * screen.x, y * screen.y});
  }

  // The tap the autoplayer would make: levels get won too, so the victory's paths are taken.
  bool PlayWell() {
    const auto p = Autoplayer(f_.session()).ChooseTap();
    return p && TapAt(*p);
  }

  // The tap's own frames are checked too: press, hold, release.
  bool TapAt(eng::Vec2 p) {
    f_.session().PointerDown(p);
    Frames(1 + Roll(3));
    f_.session().PointerUp(p);
    Frames(1);
    return true;
  }

  void Frames(int n) {
    for (int i = 0; i < n && violation_.empty(); ++i) {
      f_.Frames(1);
      if (std::string v = Check(/*afterFrame=*/true); !v.empty()) Fail(v);
    }
  }

  void Fail(const std::string& v) {
    if (violation_.empty())
      violation_ = "step " + std::to_string(step_) + " (" + action_ + "): " + v;
  }

  // Routines and tweens of a level that was left: each is tagged with the level it was first
  // seen in, and none may outlive it. A state is known by its own shared pointer, so one that
  // ended is never taken for a new one that the allocator put at its address.
  std::string LeftoversOfLeftLevels() {
    const int now = f_.levelScope().Generation();
    auto seen = [&](const std::shared_ptr<void>& state) {
      auto [it, fresh] = firstSeen_.try_emplace(state.get(), Seen{state, now});
      if (!fresh && it->second.state.expired()) it->second = Seen{state, now};
      return it->second.generation;
    };
    std::map<const void*, int> alive;
    for (eng::Behaviour* b : f_.session().Scene().Managers())
      for (const eng::RoutineHandle& h : b->Routines().Running()) {
        if (seen(h.State()) < now)
          return std::string("a routine of a left level still runs on ") + typeid(*b).name();
        alive[h.State().get()] = now;
      }
    for (const auto& t : f_.session().World().tweens.Active()) {
      // Tweens of scene objects; the screens' own animations (a popup's pop-in) are not the
      // level's.
      if (!t->playing || !t->target) continue;
      if (seen(t) < now) return "a tween of a left level still plays";
      alive[t.get()] = now;
    }
    // Forget what has ended.
    std::erase_if(firstSeen_, [&](const auto& kv) { return !alive.count(kv.first); });
    return "";
  }

  // Every pooled object of the game is in exactly one place: on one list of the level on the
  // field (and shown), or hidden in its pool.
  std::string EveryObjectInOnePlace() {
    const Objects field = f_.Field();
    const Objects landed = f_.Landed();
    const Objects gone = f_.Gone();
    for (const auto& [tag, queue] : f_.session().Scene().pooler->poolDictionary)
      for (eng::SceneObject* copy : queue) {
        const auto* o = copy->GetBehaviour<SelectableObject>();
        if (!o) continue;
        const auto count = [o](const Objects& v) { return std::count(v.begin(), v.end(), o); };
        const auto places = count(field) + count(landed) + count(gone);
        if (places > 1) return "a " + tag + " is in " + std::to_string(places) + " lists";
        if (places == 0 && copy->ActiveSelf()) return "a " + tag + " of no level is still shown";
        if (places == 1 && !copy->ActiveSelf()) return "a " + tag + " of the level is hidden";
      }
    return "";
  }

  // `afterFrame`: a frame has run since the last action, so what the screens show has caught up
  // with it (the balances follow their owners at the end of a frame).
  std::string Check(bool afterFrame = false) {
    if (f_.levelScope().Generation() != generation_) {
      // A new level was built (a tap may land on a button too): its objects are the ones on
      // the field now.
      generation_ = f_.levelScope().Generation();
      level_ = f_.Field();
    }
    CountdownPresenter& timer = f_.countdown();
    if (timer.Routines().RunningCount() > 1)
      return std::to_string(timer.Routines().RunningCount()) + " countdowns run";
    // The countdown on screen runs exactly while the rules' runs.
    if (timer.IsRunning() != f_.view().CountdownRunning())
      return std::string("the countdown on screen ") + (timer.IsRunning() ? "runs" : "stands") +
             " and the rules' " + (f_.view().CountdownRunning() ? "runs" : "stands");
    if (f_.ui().RescueShown() && timer.IsRunning())
      return "a countdown runs under the rescue offer";
    if (f_.ui().PauseShown() && timer.IsRunning()) return "a countdown runs under the pause";
    if (f_.ui().MenuShown() && timer.IsRunning()) return "a countdown runs behind the menu";
    if (f_.ui().ScreenName() == "packs" && timer.IsRunning())
      return "a countdown runs under the packs screen";
    // What the screens show of coins and lives is what the store holds.
    if (afterFrame && f_.ui().menu().IsShown() &&
        f_.ui().menu().moneyText->text() != std::to_string(keys::Get(f_.store(), keys::kMoney)))
      return "the menu's coins differ from the store";
    const LivesManager& lives = *f_.session().Scene().Get<LivesManager>();
    if (lives.lives != keys::Get(f_.store(), keys::kLives))
      return "the lives in memory (" + std::to_string(lives.lives) + ") differ from the store (" +
             std::to_string(keys::Get(f_.store(), keys::kLives)) + ")";
    if (std::string v = LeftoversOfLeftLevels(); !v.empty()) return v;
    if (std::string v = EveryObjectInOnePlace(); !v.empty()) return v;
    return BarViolation(f_, level_);
  }

  GameFixture f_;
  std::mt19937 rng_;
  // Out of ten taps, how many the autoplayer chooses: the skilled runs win levels and take the
  // victory's paths, the others fill the bar and lose.
  int skill_;
  Objects level_;
  int generation_ = 0;
  int step_ = 0;
  std::string action_ = "start";
  std::string violation_;
  struct Seen {
    std::weak_ptr<void> state;
    int generation = 0;
  };
  std::map<const void*, Seen> firstSeen_;
  std::uint64_t seed_;
  int steps_;
  bool trace_;
  std::vector<std::string> taken_;
};

// The test program as it was started (the sanitizer build's or the plain one), for the replay.
std::string ThisProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("build/tests/tripile_tests") : self.string();
}

TEST(Transitions, RandomMovesBetweenLevelStatesLeaveNothingOfALeftLevelRunning) {
  const TransitionSettings s = TransitionSettingsFromEnvironment();
  for (const std::string& w : s.warnings) std::cerr << "warning: " << w << std::endl;
  for (std::uint64_t seed = s.firstSeed; seed <= s.lastSeed; ++seed) {
    TransitionRun run(seed, s.steps, s.trace);
    const std::string violation = run.Play();
    EXPECT_EQ(violation, "") << "seed " << seed << " broke a rule\n"
                             << "actions: " << run.Taken() << "\n"
                             << "replay: TRIPILE_TRANSITION_SEEDS=" << seed
                             << " TRIPILE_TRANSITION_STEPS=" << s.steps << " " << ThisProgram()
                             << " --gtest_filter='Transitions.Random*'";
  }
}

// What the soak's variables may hold, and what a value that cannot be used falls back to.
TEST(Transitions, SettingsComeFromTheEnvironmentAndBadOnesKeepTheDefault) {
  struct Case {
    const char* seeds;
    const char* steps;
    const char* trace;
    std::uint64_t first;
    std::uint64_t last;
    int stepCount;
    bool traced;
    std::size_t warnings;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, 1, 24, 70, false, 0},
      {"", "", "", 1, 24, 70, false, 0},
      {"25-624", "140", "1", 25, 624, 140, true, 0},
      {" 35 - 35 ", " 7 ", "0", 35, 35, 7, false, 0},
      {"267", "70", nullptr, 267, 267, 70, false, 0},
      {"0-4294967295", "100000", nullptr, 0, 4294967295u, 100000, false, 0},
      // Backwards, signed, open-ended, beyond 32 bits, not numbers, too many steps or none.
      {"9-3", "0", "yes", 1, 24, 70, false, 3},
      {"-5", "-1", nullptr, 1, 24, 70, false, 2},
      {"5-", "1e3", nullptr, 1, 24, 70, false, 2},
      {"1-4294967296", "100001", nullptr, 1, 24, 70, false, 2},
      {"1-2-3", "99999999999999999999", nullptr, 1, 24, 70, false, 2},
      {"a-b", "+5", nullptr, 1, 24, 70, false, 2},
      {"\x1b[2J1-9", "7 steps", nullptr, 1, 24, 70, false, 2},
  };
  for (const Case& c : cases) {
    const TransitionSettings s = ReadTransitionSettings(c.seeds, c.steps, c.trace);
    const std::string where = std::string("seeds ") + (c.seeds ? c.seeds : "(unset)") + ", steps " +
                              (c.steps ? c.steps : "(unset)");
    EXPECT_EQ(s.firstSeed, c.first) << where;
    EXPECT_EQ(s.lastSeed, c.last) << where;
    EXPECT_EQ(s.steps, c.stepCount) << where;
    EXPECT_EQ(s.trace, c.traced) << where;
    EXPECT_EQ(s.warnings.size(), c.warnings) << where;
  }
  // The message names the variable, what it takes and what runs instead, with the value
  // escaped.
  const TransitionSettings bad = ReadTransitionSettings("\x1b[2J", "zero", nullptr);
  ASSERT_EQ(bad.warnings.size(), 2u);
  EXPECT_EQ(bad.warnings[0],
            "TRIPILE_TRANSITION_SEEDS=\"\\x1B[2J\" is not FIRST-LAST (whole numbers from 0 to "
            "4294967295, FIRST no greater than LAST); running 1-24");
  EXPECT_EQ(bad.warnings[1],
            "TRIPILE_TRANSITION_STEPS=\"zero\" is not a whole number from 1 to 100000; running 70 "
            "steps");
}

}  // namespace
}  // namespace tripile::testing
