#pragma once
// A whole game scene, headless and in memory, driven on the virtual clock: the fixture for
// scenario tests. Taps go through the real pointer path (screen point, ray, lift, release).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/analytics/memory_analytics.h"
#include "engine/core/log.h"
#include "engine/net/scripted_http_client.h"
#include "engine/store/memory_store.h"
#include "content/level.h"
#include "game/level/level_view.h"
#include "game/scene/game_session.h"
#include "game/state/player_state.h"

namespace tripile {
class SelectableObject;
}
namespace eng {
class Renderer;
}
namespace tripile {
class LevelController;
class BarPresenter;
class BoxesManager;
class CountdownPresenter;
class Spawner;
class UIManager;
class PointerInput;
class Tutorial;
class LevelScope;
}  // namespace tripile

namespace tripile::testing {

struct GameOptionsForTest {
  int level = 3;             // stored "CurrentLevel" before start-up
  bool tutorialDone = true;  // "Tuta" = 1 and "FirstGame" = 1 before start-up
  // With the tutorial done: "Helper" = 4, so no booster introduction holds the field. Booster
  // tests set false (or "Helper" themselves) to meet them.
  bool introductionsDone = true;
  std::uint64_t seed = 7;
  eng::Vec2 screen{540.0f, 960.0f};
  std::optional<int> fixedLevel;
  // The objects of `level` instead of its built-in ones, given as a downloaded sheet gives them
  // (the countdown stays the built-in level's): for tests that need a field of a known make-up,
  // whatever the built-in levels become. The other levels keep their built-in objects.
  std::vector<LevelObjectData> layout;
  eng::Renderer* renderer = nullptr;  // a real one for pictures; headless otherwise
  int coins = 1000;                   // stored "Money" before start-up, so rescues can be paid
  bool stayOnMenu = false;            // otherwise a start on the menu goes straight into the level
  // "date_last_1" holds the fixture's day, so the daily reward is not due and its panel stays
  // away; the daily reward's tests set false.
  bool dailyTaken = true;
  // More of the store before start-up (lives, offers, dates).
  std::function<void(eng::KeyValueStore&)> prepare;
  eng::AdFill adFill = eng::AdFill::Always();
  bool dev = false;  // --dev: the testers' panel open at start, its key working
  // The store of purchases; the game's local one when null.
  eng::PurchaseService* purchases = nullptr;
};

// The device clock of every fixture starts here (local time = UTC) and moves with game time.
inline constexpr const char* kFixtureNow = "2026-03-07T09:30:00Z";
// That day's midnight in the store's day form ("date_last_1").
inline constexpr const char* kFixtureMidnight = "03/07/2026 00:00:00";

class GameFixture {
 public:
  explicit GameFixture(GameOptionsForTest o = {});
  ~GameFixture();

  GameSession& session() { return *session_; }
  eng::MemoryStore& store() { return store_; }
  eng::AnalyticsCallLog& analytics() { return calls_; }
  eng::ScriptedHttpClient& http() { return http_; }
  eng::log::Capture& log() { return capture_; }

  LevelController& level();
  // The level's state as the session shows it (game/level/level_view.h).
  LevelView view();
  BarPresenter& bar();
  BoxesManager& boxes();
  Spawner& spawner();
  UIManager& ui();
  PointerInput& pointer();
  CountdownPresenter& countdown();
  Tutorial& tutorial();
  LevelScope& levelScope();

  // The level's lists and the bar's bookkeeping as scene objects.
  std::vector<SelectableObject*> Field();
  std::vector<SelectableObject*> Landed();
  std::vector<SelectableObject*> Gone();
  // The objects of the type waiting in the bar in no triple, and those of a triple list (1 or
  // 2), in their order.
  std::vector<SelectableObject*> Stack(const std::string& type);
  std::vector<SelectableObject*> Triple(int list);
  // The bar's last taken cell (-1 when empty), its removals under way, the object in a cell.
  int LastIndex();
  int Removals();
  SelectableObject* InCell(int cell);
  // Where the rules have put the object: its cell (-1 for none), landed in it, its triple list.
  int CellOf(const SelectableObject& o);
  bool HasLanded(const SelectableObject& o);
  int TripleOf(const SelectableObject& o);
  // Whether the bar would take the object now.
  bool Accepts(const SelectableObject& o);
  // Any other registered manager.
  template <typename T>
  T& Scene() {
    return *session_->Scene().Get<T>();
  }

  // Presses the control of that id as a finger would; false when it is not on screen, covered
  // or disabled.
  bool PressControl(std::string_view id);
  // Restarts the level from the pause screen (confirming the life warning) and runs until the
  // new level is built, past the fade's first half.
  bool RetryFromPause();
  // Gives up the rescue offer and retries from the lose popup, until the level is rebuilt.
  bool RetryAfterLoss();

  void Frames(int n);
  void Seconds(float s);
  // Runs frames until `done` holds or `maxSeconds` of game time pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds);
  // Lets the freshly spawned pile fall and settle.
  void Settle(float seconds = 1.5f);

  eng::Vec2 ScreenPointOf(const SelectableObject& o) const;
  void Press(eng::Vec2 p);
  void Release(eng::Vec2 p);
  // Press and release over the object, held for `holdFrames` frames.
  void Tap(const SelectableObject& o, int holdFrames = 2);
  void Tap(eng::Vec2 p, int holdFrames = 2);
  // The object of the field that is on top at its own screen point (what a player can tap).
  SelectableObject* TopmostOfType(const std::string& type);
  std::vector<std::string> FieldTypes();
  // Names of the events sent to a service, in order.
  std::vector<std::string> Events(eng::AnalyticsCall::Service service) const;
  // Restarts the level on the field: the tools' way to get a fresh pile.
  void StartLevel(int level);

 private:
  eng::MemoryStore store_;
  eng::AnalyticsCallLog calls_;
  eng::MemoryJsonAnalytics json_{&calls_};
  eng::MemoryParamAnalytics params_{&calls_};
  eng::ScriptedHttpClient http_;
  eng::log::Capture capture_;
  std::unique_ptr<GameSession> session_;
};

// Exact geometry for pointer and box tests: an object made kinematic and put where the test
// needs it; the whole field parked outside the tray, out of every ray through it; the ray the
// pointer casts through a screen point.
void Pin(SelectableObject& o, eng::Vec3 at);
void ParkField(GameFixture& f);
eng::Ray PointerRay(GameFixture& f, eng::Vec2 screenPx);

// Game time on the frame clock, for checking when things happen.
double GameTime(GameFixture& f);
// The field's objects (of one type, or all) that lie free in the tray and can be picked: not
// flying, not on their way back, not in a box.
std::vector<SelectableObject*> RestingObjects(GameFixture& f, const std::string& type = {});

}  // namespace tripile::testing
