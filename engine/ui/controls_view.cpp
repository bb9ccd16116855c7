#include "engine/ui/controls_view.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace eng {
namespace {

// Every shown text under a widget, depth first in draw order, joined by spaces: what a player
// reads on the control ("Level 4 Play").
void Texts(const Widget& w, std::string& out) {
  for (const auto& c : w.children()) {
    if (!c->active) continue;
    if (const auto* t = dynamic_cast<const Text*>(c.get()); t && !t->text().empty()) {
      if (!out.empty()) out += ' ';
      out += t->text();
    }
    Texts(*c, out);
  }
}

void Collect(const Canvas& canvas, const std::shared_ptr<Widget>& w,
             std::vector<ControlView>& out) {
  if (!w->active) return;
  if (w->TakesPointer() && !w->name.empty() && !w->blocksPointer) {
    const Rect r = canvas.WidgetRectOnScreen(*w);
    const Vec2 centre = r.Center();
    if (canvas.HitTest(centre) == w) {
      ControlView v;
      v.id = w->name;
      // A list that scrolls holds controls of its own; their texts are theirs.
      if (!w->TakesDrag()) Texts(*w, v.text);
      if (const auto* s = dynamic_cast<const Selectable*>(w.get())) v.enabled = s->interactable;
      if (const auto* t = dynamic_cast<const Toggle*>(w.get())) {
        v.toggle = true;
        v.isOn = t->isOn();
      }
      v.centreOnScreen = centre;
      out.push_back(std::move(v));
    }
  }
  for (const auto& c : w->children()) Collect(canvas, c, out);
}

}  // namespace

std::vector<ControlView> ControlsOnScreen(const Canvas& canvas) {
  std::vector<ControlView> out;
  Collect(canvas, canvas.root(), out);
  return out;
}

std::optional<ControlView> FindControlOnScreen(const Canvas& canvas, std::string_view id) {
  for (ControlView& v : ControlsOnScreen(canvas))
    if (v.id == id) return std::move(v);
  return std::nullopt;
}

}  // namespace eng
