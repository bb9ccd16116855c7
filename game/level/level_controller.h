#pragma once
// The controller of the level being played. It owns the level's rules (game/rules/level_rules.h)
// and routes to them what happens on screen: a pick, a landing, a removal's turn, a second of the
// countdown, a rescue, a booster. What the rules answer goes to the presenters below (the bar,
// the box row, the countdown, the collectable objects) event by event, and what the session
// hears of (the win, the loss) is raised on its channel. The removals, the clear-bar rescue,
// the magnet's run and the tutorial's automatic pick are routines of the level's scope: their
// timing is the scene's, every decision of what goes where is the rules'.
//
// It also clears the field between levels, puts back an object that left the tray, and fits
// the camera to tall screens.
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/events/game_events.h"
#include "game/level/level_view.h"
#include "game/rules/level_rules.h"

namespace eng {
class SceneObject;
struct Camera;
}  // namespace eng

namespace tripile {

class AudioManager;
class BarPresenter;
class BoxesManager;
class CountdownPresenter;
class LevelScope;
class SelectableObject;
struct Services;

class LevelController : public eng::Behaviour {
 public:
  // Seconds of a magnet run: the lift, then one step per pulled object.
  static constexpr float kMagnetLift = 0.5f;
  static constexpr float kMagnetStep = 0.2f;
  // Seconds between the objects the clear-bar rescue returns.
  static constexpr float kClearBarStep = 0.15f;

  // `camera` and `cameraRig` are fitted to tall screens; the box row's points are the boxes'.
  LevelController(Services& services, LevelScope& levelScope, BarPresenter& bar,
                  BoxesManager& boxes, CountdownPresenter& countdown, AudioManager* audio,
                  eng::Camera* camera, eng::SceneObject* cameraRig);

  void Start() override { FitCamera(); }
  // Puts back into the tray any field object that has left it (a piece pressed through the floor
  // or over a wall by the pile: out of the tray it could never be picked, and the level could
  // never be won); then the landed objects stand in their cells.
  void Update(float dt) override;
  void FitCamera();

  // ---- What the level holds ----
  LevelView View() const { return LevelView(rules_, objects_); }
  const rules::LevelRules& Rules() const { return rules_; }
  // The objects on the field (flying into the bar too), in the order they came there.
  std::vector<SelectableObject*> FieldObjects() const { return View().Field(); }
  bool HasObjectsLeft() const { return !rules_.Field().empty(); }
  bool TouchBlocked() const { return rules_.TouchBlocked(); }

  // ---- Building a level (the spawner) ----
  // The field takes taps: a new level begins.
  void BeginLevel() { rules_.FreeTouch(); }
  // The bar empty, no removal under way, the warning down.
  void ResetBar();
  void AddToField(SelectableObject& object);
  // The next box of the row, for the type.
  void AddBox(const std::string& type);
  void SetLevelTime(int seconds) { rules_.SetLevelTime(seconds); }
  // A countdown still running ends first; under the pause the new one waits for the release.
  void StartCountdown(int seconds);
  // Stops the countdown where it is (the seconds left stay); the resume runs on from there.
  void StopCountdown();
  void ResumeCountdown();
  // Ends the level's scope (every routine and tween it started), then hides every object of
  // the last level. Runs before a level is built and when a level is left.
  void ClearField();

  // ---- Play ----
  // The release's own call (and the tutorial's automatic pick): the bar takes the object and it
  // flies to its cell, or refuses it. Returns whether it was taken.
  bool SendToBar(SelectableObject& object);
  // Off the field as if it had landed (`toLanded`) or gone on to a box; the last one wins.
  void RemoveFromField(SelectableObject& object, bool toLanded);
  // The newest landed object flies back to the field.
  void ReturnLastObject(bool scatter);
  // At the end of this frame a random field object goes to the bar as if picked.
  void NudgeRandomObject();
  void FailLevel(events::FailCause cause);
  void BlockTouch() { rules_.BlockTouch(); }
  void UnblockTouch() { rules_.FreeTouch(); }

  // ---- The rescues and the pause ----
  void AddExtraTime();
  // Starts the clear-bar rescue as a routine of the level.
  void StartClearBar();
  void HoldCountdown();
  void ReleaseCountdown();

  // ---- The boosters' effects, once a use has been granted ----
  // Scatters every object lying free on the field into a new pile, at once.
  void Mix();
  // Pulls every object of a type with the fewest left on the field (ties drawn at random), from
  // the field and from the bar, into that type's box over a run. Ignored while a run is under
  // way.
  void UseMagnet();
  // The newest object of the bar flies back to the field.
  void UndoLastMove();
  // A freeze holds the countdown; the end of the last one running lets the countdown run on
  // while the level plays. `frost` shows the frost (true) or takes it away, in its turn.
  void BeginFreeze(const std::function<void(bool)>& frost);
  void EndFreeze(const std::function<void(bool)>& frost);
  // The introductions of the boosters hold the field until their booster is used.
  void HoldForIntroduction() { rules_.HoldForIntroduction(); }
  void EndIntroduction() { rules_.EndIntroduction(); }
  // A booster has been used (`introduced`: the one an introduction waits for).
  void BoosterUsed(bool introduced);

 private:
  SelectableObject& ObjectOf(rules::ObjectId id) const;
  // Carries out what the rules made happen, event by event.
  void Apply(const rules::RuleEvents& events, const std::function<void(bool)>& frost = {});
  void Apply(const rules::RuleEvent& event, const std::function<void(bool)>& frost = {});
  void OnArrived(SelectableObject& object);
  bool OnSecond(int& shown);
  void ReturnLast(bool scatter);
  eng::Routine QueueRemovalRoutine(rules::TripleList list, int box);
  eng::Routine TripleRemovalRoutine(rules::TripleList list, int box);
  eng::Routine ClearBarRoutine();
  eng::Routine MagnetRoutine(std::vector<rules::ObjectId> pulled, int box);
  eng::Routine NudgeRoutine(SelectableObject* object);
  void ReturnEscapedObjects();

  Services& services_;
  LevelScope& levelScope_;
  BarPresenter& bar_;
  BoxesManager& boxes_;
  CountdownPresenter& countdown_;
  AudioManager* audio_;
  eng::Camera* camera_;
  eng::SceneObject* cameraRig_;
  rules::LevelRules rules_;
  // The scene object behind each of the rules' ids.
  std::vector<SelectableObject*> objects_;
  // The removals queued or running: a reset of the bar ends them, and each waits for the one
  // before it.
  std::vector<eng::RoutineHandle> removals_;
  eng::RoutineHandle lastRemoval_;
};

}  // namespace tripile
