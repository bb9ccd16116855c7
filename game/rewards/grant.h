#pragma once
// Credits awards at once: coins to "Money" and the balance on screen, boosters to their stock
// keys and the level screen's buttons. Every stock stays inside the 32-bit range. The kinds that
// no reward of the game gives (None, Immortality) are refused with a warning.
#include <span>

#include "game/rewards/reward_type.h"

namespace tripile {

class BoosterManager;
struct Services;

// `boosters` may be null (the buttons then show the new stock at their next refresh).
void GrantAward(Services& services, BoosterManager* boosters, Award award);
void GrantAwards(Services& services, BoosterManager* boosters, std::span<const Award> awards);

}  // namespace tripile
