#include "game/shell/ads_manager.h"

namespace tripile {

float AdsManager::timer = 180.0f;
bool AdsManager::rewShowed = false;

}  // namespace tripile
