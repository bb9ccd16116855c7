#pragma once
// The two JSON lines the tools print about a running session: the `report` of the field and the
// `ui` of the screens. The command line's runs print them; the web page's hooks return them.
#include <string>

namespace tripile {
class GameSession;
}

namespace tripile::app {

// The level, where its levels came from, the field's objects by type and the countdown.
std::string ReportJson(GameSession& session);
// The screen, its open popups and every control on screen.
std::string UiJson(GameSession& session);

}  // namespace tripile::app
