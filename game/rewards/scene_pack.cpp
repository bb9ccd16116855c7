/*
 * Steps one pack button between a locked countdown and its ready state, once per Update.
 */
#include "game/rewards/scene_pack.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/rewards/pack_timer.h"

namespace tripile {

void ScenePack::Update(float dt) {
  if (!counting) {
    if (_packButton) _packButton->interactable = true;
    if (_timer && _timer->text() != packName) _timer->SetText(packName);
    return;
  }
  remaining -= dt;
  // The call that crosses zero leaves label and button alone; the next one finds counting false
  // and restores both.
  if (remaining < 0.0f) {
    remaining = 0.0f;
    counting = false;
    return;
  }
  if (_timer) _timer->SetText(DayClock(remaining));
  if (_packButton) _packButton->interactable = false;
}

}  // namespace tripile
