#include "game/shell/ads_manager.h"

namespace tripile {

namespace {
constexpr float kStartTimer = 180.0f;
}

float AdsManager::timer = kStartTimer;
bool AdsManager::rewShowed = false;

void AdsManager::ResetShared() {
  timer = kStartTimer;
  rewShowed = false;
}

}  // namespace tripile
