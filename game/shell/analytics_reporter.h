#pragma once
// The one place the game reports to its two analytics services. It listens to the game's events
// and sends each analytics event from here, with its payload record
// (game/data/analytics_payloads.h) to the JSON service and its named parameters to the parameter
// service; no other part of the game touches the services.
//
//   event heard                      analytics event            parameter
//   LevelStarted                     "Level_Started"            level_id (the level)
//   LevelStarted (a restart)         "Level_Restart"            level_id
//   LevelWon                         "Level_Complete"           level_id
//   LevelFailed                      "Level_Failed"             level_id
//   BoosterUsed                      "Magnet_Used" ...          level_id (the running use count)
//   OperationPaid                    "Add_Time", "Clear_Bar",   level_id
//                                    "Add_1_Life", "Refill"
//   ItemPurchased                    "Item_Purchased"           item_name
//   TutorialStepShown                "Tutorial" (parameters only) Item_id (the step)
#include <vector>

#include "game/events/event_channel.h"

namespace eng {
class JsonAnalytics;
class ParamAnalytics;
}  // namespace eng

namespace tripile {

class AnalyticsReporter {
 public:
  AnalyticsReporter(EventChannel& events, eng::JsonAnalytics& json, eng::ParamAnalytics& params);

 private:
  eng::JsonAnalytics& json_;
  eng::ParamAnalytics& params_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace tripile
