/*
 * Play goes through the level's rules: a method calls them, then walks the events they return.
 * Apply carries out the usual events, and a method that needs its own flight or timing picks those
 * out first. A pick goes from SendToBar through the flight to OnArrived, and a triple the rules
 * queue becomes a removal routine that waits its turn behind `lastRemoval_`. An object's id is its
 * index in `objects_`, so that list and the rules' own must grow and be cleared together. The
 * routines work on these objects across frames, so the level's scope has to end before the objects
 * are let go.
 */
#include "game/level/level_controller.h"

#include <cmath>
#include <utility>

#include "engine/app/world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/boxes_manager.h"
#include "game/collect/countdown_presenter.h"
#include "game/events/event_channel.h"
#include "game/play/level_scope.h"
#include "game/play/selectable_object.h"
#include "game/scene/services.h"
#include "game/scene/world_layout.h"
#include "game/shell/audio_manager.h"
#include "game/shell/sound_bank.h"
#include "game/state/progress.h"

namespace tripile {

using rules::ObjectId;
using rules::RuleEvent;
using rules::RuleEvents;
using Kind = RuleEvent::Kind;

LevelController::LevelController(Services& services, LevelScope& levelScope, BarPresenter& bar,
                                 BoxesManager& boxes, CountdownPresenter& countdown,
                                 AudioManager* audio, eng::Camera* camera,
                                 eng::SceneObject* cameraRig)
    : services_(services),
      levelScope_(levelScope),
      bar_(bar),
      boxes_(boxes),
      countdown_(countdown),
      audio_(audio),
      camera_(camera),
      cameraRig_(cameraRig) {}

// The id is used as an index without a check, so callers pass ids the rules handed out, or test
// IdOf's answer for kNoObject first.
SelectableObject& LevelController::ObjectOf(ObjectId id) const {
  return *objects_[static_cast<std::size_t>(id)];
}

// ---- The camera and the tray -------------------------------------------------------------

void LevelController::FitCamera() {
  const eng::Vec2 screen = services_.world.input.ScreenSize();
  // A screen with no width yet would make the ratio below a division by zero.
  if (screen.x <= 0.0f) return;
  const float ratio = screen.y / screen.x;
  if (ratio < 1.7776f) return;
  // `t` is 0 at 16:9 and 1 at 2:1, and goes on growing on taller screens. A 1080 by 2160 screen
  // has the ratio 2, so t = 1: the camera's size becomes 13.5, the points lose 0.075 of their x
  // scale, and the rig moves by 0.125 in y and -1 in z.
  const float t = (ratio - 1.7777778f) / 0.22222222f;
  if (camera_) camera_->orthographicSize = 13.0f + 0.5f * t;
  if (eng::SceneObject* points = boxes_.PointsHolder()) {
    // The camera's size is set outright, but the points' scale and the rig's position are changed
    // from what they are now, so each further call shifts them again.
    eng::Vec3 s = points->LocalScale();
    s.x -= 0.075f * t;
    points->SetLocalScale(s);
  }
  if (cameraRig_) {
    eng::Vec3 p = cameraRig_->Position();
    cameraRig_->SetPosition({p.x, p.y + 0.125f * t, p.z - t});
  }
}

void LevelController::Update(float /*dt*/) {
  ReturnEscapedObjects();
  // The cell is read from the rules every frame, so a landed object follows when its cell changes,
  // even if the change came while it was still flying.
  for (ObjectId id : rules_.Landed()) bar_.SnapTo(ObjectOf(id), rules_.Object(id).cell);
}

void LevelController::ReturnEscapedObjects() {
  constexpr float kMargin = 1.0f;
  for (ObjectId id : rules_.Field()) {
    SelectableObject* o = &ObjectOf(id);
    // Only objects the physics moves can be pressed out of the tray. One in flight, or with a
    // kinematic body, may be outside its bounds on purpose.
    if (!o->IsResting() || !o->body || o->body->IsKinematic()) continue;
    const eng::Vec3 p = o->gameObject()->Position();
    const bool inside = std::abs(p.x) < layout::kTrayHalfWidth + kMargin &&
                        p.y > layout::kTrayBottomY - kMargin && p.y < layout::kTrayTopY + kMargin &&
                        p.z < layout::kFloorZ + kMargin && p.z > layout::kWallTopZ - kMargin;
    if (inside) continue;
    eng::log::Info("A {} left the tray at ({:.1f}, {:.1f}, {:.1f}); it is put back", o->objectType,
                   p.x, p.y, p.z);
    const float x = services_.random.Range(-3.5f, 3.5f);
    const float y = services_.random.Range(-3.0f, 5.0f);
    o->gameObject()->SetPosition({x, y, 0.0f});
    // Left with its old speed, the object could shoot straight out of the tray again.
    o->body->SetVelocity(eng::Vec3{0.0f});
    o->body->SetAngularVelocity(eng::Vec3{0.0f});
  }
}

// ---- Building a level ----------------------------------------------------------------------

void LevelController::ResetBar() {
  // A removal still running from the last level would hand pooled objects to a box that is
  // about to be destroyed.
  for (const eng::RoutineHandle& h : removals_) Routines().Stop(h);
  removals_.clear();
  lastRemoval_ = {};
  rules_.ResetBar();
  bar_.Reset();
}

// Both lists are appended to in the same call, which keeps the rules' ids equal to the indexes in
// `objects_`. Adding to one alone would make every later id point at the wrong object.
void LevelController::AddToField(SelectableObject& object) {
  rules_.AddToField(object.objectType);
  objects_.push_back(&object);
}

// The box numbers that come back in the rules' events are passed to `boxes_` unchanged, so both
// must receive the boxes in the same order.
void LevelController::AddBox(const std::string& type) {
  rules_.AddBox(type);
  boxes_.AddBox(type);
}

// None of these three touches the countdown's presenter directly. Apply runs or stops it when the
// rules answer with a countdown event, so a call they answer with nothing leaves the display as it
// was.
void LevelController::StartCountdown(int seconds) { Apply(rules_.StartCountdown(seconds)); }
void LevelController::StopCountdown() { Apply(rules_.StopCountdown()); }
void LevelController::ResumeCountdown() { Apply(rules_.ResumeCountdown()); }

void LevelController::ClearField() {
  levelScope_.End();
  // The loop reads the rules' own lists and looks each id up in `objects_`, so both are cleared
  // only after it. An object is on the field, landed or gone, and all three lists go back to the
  // pool.
  for (const std::vector<ObjectId>* list : {&rules_.Field(), &rules_.Landed(), &rules_.Gone()})
    for (ObjectId id : *list) {
      SelectableObject& o = ObjectOf(id);
      o.ResetForPool();
      o.gameObject()->SetActive(false);
    }
  objects_.clear();
  removals_.clear();
  lastRemoval_ = {};
  // The magnet's run, the failure, the freezes, the introduction and a held countdown belong to
  // the level that is going.
  rules_.ClearField();
}

// ---- What the rules made happen --------------------------------------------------------------

void LevelController::Apply(const RuleEvents& events, const std::function<void(bool)>& frost) {
  for (const RuleEvent& e : events) Apply(e, frost);
}

void LevelController::Apply(const RuleEvent& e, const std::function<void(bool)>& frost) {
  switch (e.kind) {
    case Kind::kMoved:
    case Kind::kLanded:
      bar_.SnapTo(ObjectOf(e.object), e.to);
      break;
    case Kind::kWarningRaised:
      bar_.ShowWarning();
      break;
    case Kind::kWarningLowered:
      bar_.HideWarning();
      break;
    // The handle is kept so that ResetBar can stop this removal even while it is still waiting for
    // its turn.
    case Kind::kTripleQueued:
      removals_.push_back(levelScope_.Start(*this, QueueRemovalRoutine(e.list, e.box)));
      break;
    case Kind::kTripleLeaves: {
      std::vector<SelectableObject*> leaving;
      for (ObjectId id : e.objects) leaving.push_back(&ObjectOf(id));
      bar_.LiftOut(leaving);
      services_.events.Raise(events::TripleFormed{e.type});
      break;
    }
    case Kind::kFullBarWaits:
      eng::log::Info("Got it");
      break;
    // The level's number is read before the event goes out, so a listener that runs after the
    // progress has moved on still hears of the level that was won.
    case Kind::kWon:
      // The progress moves on, the analytics hear of it and the victory follows: each by its own
      // listener.
      services_.events.Raise(events::LevelWon{services_.progress.CurrentLevel()});
      break;
    case Kind::kLost:
      services_.events.Raise(events::LevelFailed{services_.progress.CurrentLevel(),
                                                 e.cause == rules::LossCause::kBarFull
                                                     ? events::FailCause::kBarFull
                                                     : events::FailCause::kTimeUp});
      break;
    case Kind::kCountdownStarted:
      countdown_.Run(e.seconds, [this](int& shown) { return OnSecond(shown); });
      break;
    case Kind::kCountdownKept:
    case Kind::kCountdownStopped:
      countdown_.Stop();
      break;
    case Kind::kFrostOn:
    case Kind::kFrostOff:
      // Only the freeze calls pass a `frost` callback; for all others it is empty, and calling it
      // would throw.
      if (frost) frost(e.kind == Kind::kFrostOn);
      break;
    case Kind::kReturned:
      // Each caller says how it flies back.
      ObjectOf(e.object).ReturnToField(false);
      break;
    default:
      // Bookkeeping of the rules alone (a placement, a formed triple, the field's block, a full
      // box), or what the caller carries out itself (a drop into a box, the magnet's pulls).
      break;
  }
}

// One tick of the running countdown: `shown` takes the seconds the rules report, and false is
// returned on the tick that loses the level. The events are applied after both are read, so the
// failure is raised from inside this call, before the presenter gets its answer.
bool LevelController::OnSecond(int& shown) {
  const RuleEvents events = rules_.Tick();
  bool timeUp = false;
  for (const RuleEvent& e : events) {
    if (e.kind == Kind::kSecondPassed) shown = e.seconds;
    if (e.kind == Kind::kLost) timeUp = true;
  }
  Apply(events);
  return !timeUp;
}

// ---- Play ----------------------------------------------------------------------------------

bool LevelController::SendToBar(SelectableObject& object) {
  const ObjectId id = View().IdOf(object);
  if (id == rules::kNoObject) return false;
  const RuleEvents events = rules_.Place(id);
  // No events means the rules ignored the pick, so the object does not react at all. A refusal is
  // an event of its own, and the object shows it.
  if (events.empty()) return false;
  if (events.front().kind == Kind::kRefused) {
    object.Refuse();
    return false;
  }
  object.LeaveThePile();
  int cell = -1;
  // The object's own cell is taken from the placement before Apply moves its neighbours to their
  // new cells; the flight to that cell starts last.
  for (const RuleEvent& e : events)
    if (e.kind == Kind::kPlaced) cell = e.to;
  Apply(events);
  services_.events.Raise(events::ObjectSentToBar{});
  object.FlyToBar(bar_.CellPosition(cell), [this, &object] { OnArrived(object); });
  return true;
}

// The object is looked up again because the level may have been cleared during the flight: it is
// then no longer in `objects_`, and the landing is dropped.
void LevelController::OnArrived(SelectableObject& object) {
  const ObjectId id = View().IdOf(object);
  if (id == rules::kNoObject) return;
  Apply(rules_.Land(id));
  object.StandInBar();
}

void LevelController::RemoveFromField(SelectableObject& object, bool toLanded) {
  Apply(rules_.RemoveFromField(View().IdOf(object), toLanded));
}

eng::Routine LevelController::QueueRemovalRoutine(rules::TripleList list, int box) {
  // Two removals queued behind the same one would otherwise both start when it ends: wait until
  // no removal runs, so they go one after another in the order their triples completed.
  while (lastRemoval_.IsRunning()) co_await eng::WaitFor{lastRemoval_};
  lastRemoval_ = levelScope_.Start(*this, TripleRemovalRoutine(list, box));
  // The removal itself is a second routine beside this one, so its handle is stored too; otherwise
  // a reset of the bar would stop the queueing but not the removal.
  removals_.push_back(lastRemoval_);
}

eng::Routine LevelController::TripleRemovalRoutine(rules::TripleList list, int box) {
  boxes_.BringIntoView(box);
  RuleEvents events = rules_.BeginRemoval(list, box);
  // The triple may not be ready at its turn, so the rules are asked once more a frame later before
  // the removal is given up.
  if (events.empty()) {
    co_await eng::NextFrame{};
    events = rules_.BeginRemoval(list, box);
  }
  if (events.empty()) {
    // Nothing left to remove (the triple was taken back before its turn): the bar stays as it
    // is.
    rules_.EndRemoval();
    co_return;
  }
  std::vector<ObjectId> leaving;
  for (const RuleEvent& e : events)
    if (e.kind == Kind::kTripleLeaves) leaving = e.objects;
  Apply(events);
  // With three objects a removal takes 0.1 + 3 * 0.12 + 0.25 = 0.71 seconds from here, and `depth`
  // runs 0, 1, 2. The next queued removal waits for all of it.
  co_await eng::Wait{0.1f};
  int depth = 0;
  for (ObjectId id : leaving) {
    for (const RuleEvent& e : rules_.IntoBox(id, box))
      if (e.kind == Kind::kIntoBox) boxes_.DropInto(ObjectOf(id), box, static_cast<float>(depth));
    if (audio_) audio_->PlaySound(sound::kIntoBox);
    ++depth;
    co_await eng::Wait{0.12f};
  }
  co_await eng::Wait{0.25f};
  rules_.EndRemoval();
}

void LevelController::ReturnLast(bool scatter) {
  // The return is handled here because Apply would fly the object back without `scatter`; whatever
  // else the rules answer takes the usual way.
  for (const RuleEvent& e : rules_.ReturnLast()) {
    if (e.kind == Kind::kReturned)
      ObjectOf(e.object).ReturnToField(scatter);
    else
      Apply(e);
  }
}

void LevelController::ReturnLastObject(bool scatter) { ReturnLast(scatter); }

void LevelController::NudgeRandomObject() {
  const std::vector<ObjectId>& field = rules_.Field();
  if (field.empty()) return;
  const int index = services_.random.RangeInt(0, static_cast<int>(field.size()) - 1);
  levelScope_.Start(*this, NudgeRoutine(&ObjectOf(field[static_cast<std::size_t>(index)])));
}

// The object was drawn earlier in the frame and may have been picked or moved since, so it is
// checked again before it is sent.
eng::Routine LevelController::NudgeRoutine(SelectableObject* object) {
  co_await eng::EndOfFrame{};
  // Picked by the game, not by a finger: the field's block does not hold it back.
  if (object && View().OnField(*object) && object->IsResting()) SendToBar(*object);
}

void LevelController::FailLevel(events::FailCause cause) {
  Apply(rules_.Fail(cause == events::FailCause::kBarFull ? rules::LossCause::kBarFull
                                                         : rules::LossCause::kTimeUp));
}

// ---- The rescues and the pause ---------------------------------------------------------------

void LevelController::AddExtraTime() { Apply(rules_.AddTime()); }

void LevelController::StartClearBar() { levelScope_.Start(*this, ClearBarRoutine()); }

eng::Routine LevelController::ClearBarRoutine() {
  // The count is taken once, so an object landing during the rescue does not lengthen it. Five
  // landed objects give five returns and 5 * 0.15 = 0.75 seconds before the rules hear that it is
  // over; with none, it begins and ends at once.
  const std::size_t n = rules_.Landed().size();
  Apply(rules_.BeginClearBar());
  for (std::size_t i = 0; i < n; ++i) {
    ReturnLast(true);
    co_await eng::Wait{kClearBarStep};
  }
  Apply(rules_.EndClearBar());
}

void LevelController::HoldCountdown() { Apply(rules_.HoldCountdown()); }
void LevelController::ReleaseCountdown() { Apply(rules_.ReleaseCountdown()); }

// ---- The boosters' effects -------------------------------------------------------------------

void LevelController::Mix() {
  auto& random = services_.random;
  for (ObjectId id : rules_.Field()) {
    SelectableObject* o = &ObjectOf(id);
    // An object on its way into the bar or back from it is the bar's or its flight's: a jump
    // would be undone by its flight at the next frame.
    if (!o->IsResting()) continue;
    const float x = random.Range(-3.5f, 3.5f);
    const int y = random.RangeInt(-3, 5);
    const int z = random.RangeInt(0, 2);
    const int angle = random.RangeInt(0, 359);
    eng::SceneObject& so = *o->gameObject();
    so.SetPosition({x, static_cast<float>(y), static_cast<float>(z)});
    so.SetRotation(eng::YawDegrees(static_cast<float>(angle)));
    // The new pile falls from rest.
    if (o->body && !o->body->IsKinematic()) {
      o->body->SetVelocity(eng::Vec3{0.0f});
      o->body->SetAngularVelocity(eng::Vec3{0.0f});
    }
  }
}

void LevelController::UseMagnet() {
  // The rules pick the type and leave only the draw among `n` equals to this callback, which
  // answers with an index from 0 to n - 1.
  const RuleEvents events =
      rules_.Magnet([this](int n) { return services_.random.RangeInt(0, n - 1); });
  for (const RuleEvent& e : events) {
    switch (e.kind) {
      case Kind::kMagnetPulls:
        ObjectOf(e.object).TakenByMagnet(e.from >= 0);
        break;
      case Kind::kMagnetPullsFromBar:
        ObjectOf(e.object).TakenByMagnet(false);
        break;
      case Kind::kMagnetRuns:
        levelScope_.Start(*this, MagnetRoutine(e.objects, e.box));
        break;
      default:
        Apply(e);
        break;
    }
  }
}

// `pulled` is taken by value because the routine outlives the event list in UseMagnet that it came
// from.
eng::Routine LevelController::MagnetRoutine(std::vector<ObjectId> pulled, int box) {
  if (box >= 0) boxes_.BringIntoView(box);
  const eng::Vec3 camera = camera_ ? camera_->position : eng::Vec3{0.0f};
  for (ObjectId id : pulled) ObjectOf(id).PullTowardCamera(camera);
  // All the objects rise together, then go one by one: six of them take 0.5 + 6 * 0.2 = 1.7
  // seconds until EndMagnet.
  co_await eng::Wait{kMagnetLift};
  for (ObjectId id : pulled) ObjectOf(id).EndPull();
  for (ObjectId id : pulled) {
    for (const RuleEvent& e : rules_.MagnetTakes(id, box)) {
      if (e.kind == Kind::kIntoBox)
        boxes_.DropInto(ObjectOf(id), box, 0.0f);
      else
        Apply(e);
    }
    co_await eng::Wait{kMagnetStep};
  }
  Apply(rules_.EndMagnet());
}

void LevelController::UndoLastMove() {
  for (const RuleEvent& e : rules_.Undo()) {
    if (e.kind == Kind::kReturned)
      ObjectOf(e.object).ReturnToField(false);
    else
      Apply(e);
  }
}

void LevelController::BeginFreeze(const std::function<void(bool)>& frost) {
  Apply(rules_.BeginFreeze(), frost);
}

void LevelController::EndFreeze(const std::function<void(bool)>& frost) {
  Apply(rules_.EndFreeze(), frost);
}

void LevelController::BoosterUsed(bool introduced) { Apply(rules_.BoosterUsed(introduced)); }

}  // namespace tripile
