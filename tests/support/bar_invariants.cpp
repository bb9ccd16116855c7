#include "support/bar_invariants.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/level/level_view.h"
#include "game/play/layers.h"
#include "game/play/selectable_object.h"
#include "game/shell/ui_manager.h"
#include "support/game_fixture.h"
#include "support/rules_invariants.h"

namespace tripile::testing {

std::string BarViolation(GameFixture& f, const Objects& level) {
  const LevelView view = f.view();
  std::vector<rules::ObjectId> ids;
  for (const SelectableObject* o : level) {
    const rules::ObjectId id = view.IdOf(*o);
    if (id == rules::kNoObject) return "an object of the level is not the rules'";
    ids.push_back(id);
  }
  if (std::string v = RulesViolation(view.Rules(), &ids); !v.empty()) return v;

  // The scene's objects stand where the rules put them: in the bar on the flying layer (landed
  // or on their way in), on the field on its layer (lying or flying back).
  for (const SelectableObject* o : view.Field()) {
    const bool inBar = view.CellOf(*o) >= 0 && view.InCell(view.CellOf(*o)) == o;
    const int layer = o->gameObject()->layer;
    if (inBar && layer != layers::kFlying) return "a field object in the bar is not flying in";
    if (!inBar && layer != layers::kField)
      return "a field object outside the bar is neither on the field nor on its way back";
  }
  for (const SelectableObject* o : view.Landed())
    if (o->gameObject()->layer != layers::kFlying) return "a landed object is off the bar's layer";

  // The clear-bar offer stands only over a full bar.
  if (f.ui().RescueShown() && f.ui().RescueOffer() == 1 && view.Bar().LastIndex() != 6)
    return "the clear-bar offer is open over a bar with the last index " +
           std::to_string(view.Bar().LastIndex());
  return "";
}

}  // namespace tripile::testing
