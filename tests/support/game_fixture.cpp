/*
 * Builds a whole game session over in-memory services and drives it for scenario tests. The
 * constructor writes the store and the config first, starts the session, then puts in a test's own
 * layout and leaves the menu if asked. Accessors look their component up in the running scene at
 * each call, and pointer and time helpers act on that same session. Input and its effects are
 * separate steps: a press is sent at once, and the helpers that wait for a result run frames until
 * it shows.
 */
#include "support/game_fixture.h"

#include "content/levels.h"
#include "engine/app/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/data/store_keys.h"
#include "game/level/level_controller.h"
#include "game/level/pointer_input.h"
#include "game/level/spawner.h"
#include "game/play/layers.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/play/sheet/google_sheet_loader.h"
#include "game/play/sheet/google_sheets_loader.h"
#include "engine/ui/button.h"
#include "game/shell/tutorial.h"
#include "engine/ui/controls_view.h"
#include "game/shell/ui_manager.h"

namespace tripile::testing {

// The store is filled before Start so that start-up already finds the chosen level, coins and
// flags. The layout can only go in afterwards, since its holder belongs to the started scene.
GameFixture::GameFixture(GameOptionsForTest o) {
  keys::Set(store_, keys::kCurrentLevel, o.level);
  // With tutorialDone false, introductionsDone has no effect, because its key is written only
  // inside this branch.
  if (o.tutorialDone) {
    keys::Set(store_, keys::kTutorialDone, 1);
    keys::Set(store_, keys::kFirstGame, 1);
    if (o.introductionsDone) keys::Set(store_, keys::kIntroductionsDone, 4);
  }
  keys::Set(store_, keys::kMoney, o.coins);
  if (o.dailyTaken) keys::Set(store_, keys::kDateLast1, kFixtureMidnight);
  // Runs after the writes above, so a test's own value for the same key wins, for example another
  // amount under kMoney than o.coins.
  if (o.prepare) o.prepare(store_);
  SessionConfig c;
  c.seed = o.seed;
  c.seeded = true;
  c.screen = o.screen;
  // The config carries plain pointers to members of this fixture, so those members must outlive
  // the session.
  c.store = &store_;
  c.jsonAnalytics = &json_;
  c.paramAnalytics = &params_;
  c.http = &http_;
  c.game.fixedLevel = o.fixedLevel;
  c.renderer = o.renderer;
  c.adFill = o.adFill;
  c.game.dev = o.dev;
  c.purchases = o.purchases;
  c.now = eng::ParseIsoTime(kFixtureNow).moment;
  session_ = std::make_unique<GameSession>(c);
  session_->Start();
  if (!o.layout.empty()) {
    // The sheet holder takes the list as if its download had just been parsed.
    GoogleSheetsLoader* holder = session_->Scene().sheet.holder;
    EXPECT_TRUE(holder && holder->Loader) << "no sheet holder to take the level's layout";
    if (holder && holder->Loader) {
      std::vector<Level> levels = content::BuiltInLevels();
      // Grows the list only when the wanted index is past its end: with 3 built-in levels and
      // level 3, the size becomes 4 and index 3 is valid. Existing entries stay as they are.
      if (levels.size() <= static_cast<std::size_t>(o.level))
        levels.resize(static_cast<std::size_t>(o.level) + 1);
      levels[static_cast<std::size_t>(o.level)].objects = o.layout;
      holder->Loader->levels = std::move(levels);
      // Set after the list is in place, so the flag never announces levels that are not there yet.
      holder->downloadCompleted = true;
      // A level built during start-up is built again with the layout.
      if (!ui().MenuShown()) StartLevel(o.level);
    }
  }
  // Scenario tests start on the level; the menu's own tests ask for it.
  if (!o.stayOnMenu && ui().MenuShown()) ui().StartLevel();
}

// The session goes first, while the store, analytics and HTTP client it points to still exist.
GameFixture::~GameFixture() { session_.reset(); }

// This and the similar accessors dereference the lookup without a check, so the scene must hold
// the component. Fetch it again after anything that may replace it.
LevelController& GameFixture::level() { return *session_->Scene().Get<LevelController>(); }
LevelView GameFixture::view() { return session_->Level(); }
BarPresenter& GameFixture::bar() { return *session_->Scene().Get<BarPresenter>(); }
BoxesManager& GameFixture::boxes() { return *session_->Scene().Get<BoxesManager>(); }
Spawner& GameFixture::spawner() { return *session_->Scene().Get<Spawner>(); }
UIManager& GameFixture::ui() { return *session_->Scene().Get<UIManager>(); }
PointerInput& GameFixture::pointer() { return *session_->Scene().Get<PointerInput>(); }
CountdownPresenter& GameFixture::countdown() {
  return *session_->Scene().Get<CountdownPresenter>();
}

// The list is returned by value: a test that runs more frames must call again to see objects that
// have moved between lists.
std::vector<SelectableObject*> GameFixture::Field() { return view().Field(); }
std::vector<SelectableObject*> GameFixture::Landed() { return view().Landed(); }
std::vector<SelectableObject*> GameFixture::Gone() { return view().Gone(); }
std::vector<SelectableObject*> GameFixture::Stack(const std::string& type) {
  return view().Objects(view().Bar().Stack(type));
}
// The number is cast straight to the enum, so it must be one of the list values.
std::vector<SelectableObject*> GameFixture::Triple(int list) {
  return view().Objects(view().Bar().Triple(static_cast<rules::TripleList>(list)));
}
int GameFixture::LastIndex() { return view().Bar().LastIndex(); }
int GameFixture::Removals() { return view().Bar().RemovalsUnderWay(); }
SelectableObject* GameFixture::InCell(int cell) { return view().InCell(cell); }
int GameFixture::CellOf(const SelectableObject& o) { return view().CellOf(o); }
bool GameFixture::HasLanded(const SelectableObject& o) { return view().InCell(o); }
int GameFixture::TripleOf(const SelectableObject& o) { return view().TripleOf(o); }
// The bar's rules work on object ids, so the scene object is translated first. This only asks and
// places nothing.
bool GameFixture::Accepts(const SelectableObject& o) {
  return view().Bar().CanAccept(view().IdOf(o));
}
Tutorial& GameFixture::tutorial() { return *session_->Scene().Get<Tutorial>(); }
LevelScope& GameFixture::levelScope() { return session_->Scene().levelScope; }

// True means that the press was sent, not that its effect is complete. On false no pointer event
// has been sent.
bool GameFixture::PressControl(std::string_view id) {
  // Where a finger would press it: the control must be on screen, on top and enabled. The press
  // and the release come in one frame, so a test's timing is its own.
  const auto c = eng::FindControlOnScreen(session_->Canvas(), id);
  if (!c || !c->enabled) return false;
  session_->PointerDown(c->centreOnScreen);
  session_->PointerUp(c->centreOnScreen);
  return true;
}

bool GameFixture::RetryFromPause() {
  // Read before any press, so that a rebuilt level shows as a changed generation, even if the
  // rebuild comes at once.
  const int generation = levelScope().Generation();
  if (!PressControl("PauseButton") || !PressControl("PauseRestart")) return false;
  PressControl("LifeWarningRestart");  // not shown while lives are infinite
  return RunUntil([&] { return levelScope().Generation() != generation; }, 1.0f);
}

bool GameFixture::RetryAfterLoss() {
  const int generation = levelScope().Generation();
  if (!PressControl("RescueGiveUp")) return false;
  // The press is itself the condition: it is tried before each frame until the popup's button can
  // be pressed, and RunUntil stops at the first success, so it is pressed once.
  if (!RunUntil([&] { return PressControl("LoseRetry"); }, 2.0f)) return false;
  return RunUntil([&] { return levelScope().Generation() != generation; }, 1.0f);
}

void GameFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) session_->Frame(eng::World::kFixedStep);
}

void GameFixture::Seconds(float s) { session_->Advance(s); }

bool GameFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  // The extra frame makes up for the fraction the cast drops. With a step of 0.25 s, a limit of 1
  // s would give 4 + 1 = 5 frames.
  const int frames = static_cast<int>(maxSeconds / eng::World::kFixedStep) + 1;
  for (int i = 0; i < frames; ++i) {
    // Tested before the frame, so a condition that already holds costs no game time. The test
    // after the loop covers the last frame.
    if (done()) return true;
    session_->Frame(eng::World::kFixedStep);
  }
  return done();
}

// Waits a fixed time and does not check that the pile has come to rest.
void GameFixture::Settle(float seconds) { Seconds(seconds); }

eng::Vec2 GameFixture::ScreenPointOf(const SelectableObject& o) const {
  return session_->Scene().camera.WorldToScreen(o.gameObject()->Position(),
                                                session_->World().input.ScreenSize());
}

// The frame lets the game handle the press before the test goes on. The pointer stays down until
// Release.
void GameFixture::Press(eng::Vec2 p) {
  session_->PointerDown(p);
  Frames(1);
}

void GameFixture::Release(eng::Vec2 p) {
  session_->PointerUp(p);
  Frames(1);
}

void GameFixture::Tap(eng::Vec2 p, int holdFrames) {
  Autoplayer player(*session_);
  player.Tap(p, holdFrames);
}

void GameFixture::Tap(const SelectableObject& o, int holdFrames) {
  // Without a tap point the tap still goes to the object's projected position, so one is sent
  // either way.
  const auto p = TapPointOf(*session_, o);
  Tap(p ? *p : ScreenPointOf(o), holdFrames);
}

// Takes the first match in field order, not the highest in the pile, and gives null when no object
// of the type has a tap point.
SelectableObject* GameFixture::TopmostOfType(const std::string& type) {
  for (SelectableObject* o : Field()) {
    if (o->objectType != type || o->gameObject()->layer != layers::kField) continue;
    if (TapPointOf(*session_, *o)) return o;
  }
  return nullptr;
}

std::vector<std::string> GameFixture::FieldTypes() {
  std::vector<std::string> types;
  for (SelectableObject* o : Field())
    if (std::find(types.begin(), types.end(), o->objectType) == types.end())
      types.push_back(o->objectType);
  return types;
}

// Both analytics services write to the one call log, so filtering it by service keeps the order in
// which the events were sent.
std::vector<std::string> GameFixture::Events(eng::AnalyticsCall::Service service) const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.service == service) out.push_back(c.event);
  return out;
}

void GameFixture::StartLevel(int level) {
  // The UI's StartLevel takes no number, so the wanted level is passed through the store and must
  // be written first.
  keys::Set(store_, keys::kCurrentLevel, level);
  ui().StartLevel();
}

void Pin(SelectableObject& o, eng::Vec3 at) {
  o.SetKinematic(true);
  o.gameObject()->SetPosition(at);
}

// Places the objects at x = 100, 104, 108 and so on. Pin leaves them kinematic, and nothing here
// undoes that.
void ParkField(GameFixture& f) {
  float x = 100.0f;
  for (SelectableObject* o : f.Field()) {
    Pin(*o, {x, 0.0f, 0.0f});
    x += 4.0f;
  }
}

eng::Ray PointerRay(GameFixture& f, eng::Vec2 screenPx) {
  return f.session().Scene().camera.ScreenPointToRay(screenPx,
                                                     f.session().World().input.ScreenSize());
}

double GameTime(GameFixture& f) { return f.session().World().clock.Time(); }

std::vector<SelectableObject*> RestingObjects(GameFixture& f, const std::string& type) {
  std::vector<SelectableObject*> out;
  for (SelectableObject* o : f.Field()) {
    // An empty type lets every type through.
    if (!type.empty() && o->objectType != type) continue;
    const eng::SceneObject& so = *o->gameObject();
    if (so.layer != layers::kField || so.Parent()) continue;
    // A switched-off collider rules the object out, but an object with no collider set is kept.
    if (o->objectCollider && !o->objectCollider->ColliderEnabled()) continue;
    out.push_back(o);
  }
  return out;
}

}  // namespace tripile::testing
