/*
 * Turns game events into analytics calls. The constructor does all the wiring: it subscribes one
 * handler per event type, and each handler picks the event name, builds the payload and sends it
 * at once. Nothing is queued or counted here, so levels and use counts are reported just as the
 * event carries them. The helpers above the constructor map boosters and paid operations to their
 * names and records.
 */
#include "game/shell/analytics_reporter.h"

#include <cstdint>
#include <string>

#include "engine/analytics/json_analytics.h"
#include "engine/analytics/param_analytics.h"
#include "game/data/analytics_payloads.h"
#include "game/events/game_events.h"

namespace tripile {
namespace {

// By booster index: the event of a use.
constexpr const char* kBoosterEvents[] = {"Magnet_Used", "Undo_Used", "Mix_Used", "Freeze_Used"};

BoosterUsed RecordFor(BoosterType type, int count) {
  BoosterUsed r;
  switch (type) {
    case BoosterType::Magnet:
      r.magnetCount = count;
      break;
    case BoosterType::Undo:
      r.undoCount = count;
      break;
    case BoosterType::Mix:
      r.mixCount = count;
      break;
    // Freeze lands here, as would a type without its own case; the caller has already dropped
    // types with a negative index.
    default:
      r.freezeCount = count;
      break;
  }
  return r;
}

const char* NameOf(events::PaidOperation op) {
  switch (op) {
    case events::PaidOperation::kAddTime:
      return "Add_Time";
    case events::PaidOperation::kClearBar:
      return "Clear_Bar";
    case events::PaidOperation::kOneLife:
      return "Add_1_Life";
    case events::PaidOperation::kRefill:
      return "Refill";
  }
  // Reached only by a value without a case above. Leaving out a default lets the compiler warn
  // when a new operation has no name.
  return "";
}

}  // namespace

AnalyticsReporter::AnalyticsReporter(EventChannel& events, eng::JsonAnalytics& json,
                                     eng::ParamAnalytics& params)
    : json_(json), params_(params) {
  // The handlers run after the constructor has returned, so they capture this helper by copy; a
  // reference to it would dangle.
  auto levelId = [](int level) {
    return std::vector<eng::AnalyticsParam>{{"level_id", std::int64_t{level}}};
  };
  subscriptions_.push_back(
      events.Subscribe<events::LevelStarted>([this, levelId](const events::LevelStarted& e) {
        // A restart changes only the name: restarting level 7 sends "Level_Restart" with level_id
        // 7 and the same StartLevel record as a first start.
        const char* name = e.restart ? "Level_Restart" : "Level_Started";
        params_.LogEvent(name, levelId(e.level));
        json_.ReportEvent(name, StartLevel{e.level}.ToJson());
      }));
  subscriptions_.push_back(
      events.Subscribe<events::LevelWon>([this, levelId](const events::LevelWon& e) {
        params_.LogEvent("Level_Complete", levelId(e.level));
        json_.ReportEvent("Level_Complete", LevelComplete{e.level}.ToJson());
      }));
  subscriptions_.push_back(
      events.Subscribe<events::LevelFailed>([this, levelId](const events::LevelFailed& e) {
        params_.LogEvent("Level_Failed", levelId(e.level));
        json_.ReportEvent("Level_Failed", LevelFailed{e.level}.ToJson());
      }));
  subscriptions_.push_back(
      events.Subscribe<events::BoosterUsed>([this, levelId](const events::BoosterUsed& e) {
        // The index also selects the name, so kBoosterEvents must keep the order of BoosterIndex
        // and have an entry for every index it can return.
        const int index = BoosterIndex(e.type);
        if (index < 0) return;
        const char* name = kBoosterEvents[index];
        json_.ReportEvent(name, RecordFor(e.type, e.uses).ToJson());
        params_.LogEvent(name, levelId(e.uses));
      }));
  subscriptions_.push_back(
      events.Subscribe<events::OperationPaid>([this, levelId](const events::OperationPaid& e) {
        const char* name = NameOf(e.operation);
        params_.LogEvent(name, levelId(e.level));
        // The JSON service gets the bare name here; the level goes only to the parameter service.
        json_.ReportEvent(name);
      }));
  subscriptions_.push_back(
      events.Subscribe<events::ItemPurchased>([this](const events::ItemPurchased& e) {
        json_.ReportEvent("Item_Purchased", ItemPurchased{e.item}.ToJson());
        params_.LogEvent("Item_Purchased", {{"item_name", e.item}});
      }));
  subscriptions_.push_back(
      events.Subscribe<events::TutorialStepShown>([this](const events::TutorialStepShown& e) {
        params_.LogEvent("Tutorial", {{"Item_id", std::int64_t{e.step}}});
      }));
}

}  // namespace tripile
