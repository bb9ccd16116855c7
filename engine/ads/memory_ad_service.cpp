/*
 * Moves a test ad from ready to showing to closed through plain flags, running its handlers at the
 * close.
 */
#include "engine/ads/memory_ad_service.h"

namespace eng {

void MemoryAdUnit::Present() {
  ++presents;
  if (!ready || showing) return;
  ready = false;
  showing = true;
  ++shown;
}

void MemoryAdUnit::Finish(bool watched) {
  if (!showing) return;
  showing = false;
  if (watched) {
    if (auto reward = onReward) reward();
  }
  if (auto closed = onClosed) closed();
}

}  // namespace eng
