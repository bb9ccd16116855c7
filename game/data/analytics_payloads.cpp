#include "game/data/analytics_payloads.h"

#include <nlohmann/json.hpp>

namespace tripile {

namespace {
// Compact, and a name that is not valid UTF-8 is mended rather than refused.
std::string Compact(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

std::string StartLevel::ToJson() const { return Compact({{"level", level}}); }

std::string LevelComplete::ToJson() const { return Compact({{"level", level}}); }

std::string LevelFailed::ToJson() const { return Compact({{"level", level}}); }

std::string BoosterUsed::ToJson() const {
  return Compact({{"magnetCount", magnetCount},
                  {"undoCount", undoCount},
                  {"mixCount", mixCount},
                  {"freezeCount", freezeCount}});
}

std::string ItemPurchased::ToJson() const { return Compact({{"item", item}}); }

}  // namespace tripile
