/*
 * Turns a running session's state into one line of JSON, read afresh at each call. Both functions
 * build ordered objects, so keys print in the order they are first assigned.
 */
#include "app/session_json.h"

#include <nlohmann/json.hpp>

#include "engine/ui/controls_view.h"
#include "game/level/level_view.h"
#include "game/level/spawner.h"
#include "game/play/selectable_object.h"
#include "game/scene/game_session.h"
#include "game/shell/ui_manager.h"

namespace tripile::app {

std::string ReportJson(GameSession& session) {
  GameScene& s = session.Scene();
  const LevelView level = session.Level();
  nlohmann::ordered_json j;
  j["level"] = s.Get<Spawner>()->CurrentLevel();
  j["source"] = s.Get<Spawner>()->EntriesSource();
  j["field"] = level.Rules().Field().size();
  j["history"] = level.Rules().Landed().size();
  j["matched"] = level.Rules().Gone().size();
  nlohmann::ordered_json types = nlohmann::ordered_json::object();
  for (SelectableObject* o : level.Field()) {
    // The first object of a type finds no key and writes 1, the next reads 1 and writes 2. Without
    // the contains check, [] would add a null, on which get<int> throws.
    const int n = types.contains(o->objectType) ? types[o->objectType].get<int>() : 0;
    types[o->objectType] = n + 1;
  }
  j["types"] = types;
  j["secondsLeft"] = level.SecondsLeft();
  return j.dump();
}

std::string UiJson(GameSession& session) {
  const UIManager& ui = *session.Scene().Get<UIManager>();
  nlohmann::ordered_json j;
  j["screen"] = ui.ScreenName();
  j["popups"] = ui.OpenPopups();
  // One entry after the UI manager's own popups, whichever kind of ad is showing.
  if (session.Ads().Interstitial().IsShowing() || session.Ads().Rewarded().IsShowing())
    j["popups"].push_back("AdCard");
  nlohmann::ordered_json controls = nlohmann::ordered_json::array();
  for (const eng::ControlView& c : eng::ControlsOnScreen(session.Canvas())) {
    nlohmann::ordered_json one;
    one["id"] = c.id;
    one["text"] = c.text;
    one["enabled"] = c.enabled;
    if (c.toggle) one["on"] = c.isOn;
    controls.push_back(std::move(one));
  }
  j["controls"] = std::move(controls);
  // Invalid UTF-8 in a text becomes replacement characters, where the default handler would throw;
  // -1 keeps it all on one line.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tripile::app
