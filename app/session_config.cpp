/*
 * Copies the command line's options into a session's settings, through one function shared by both
 * kinds of run. Two flags carry the difference: toolRun settles the language and clock defaults,
 * keepData whether the data folder is passed on.
 */
#include "app/session_config.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/platform/system_language.h"
#include "game/shell/translate_ui.h"

namespace tripile::app {
namespace {

SessionConfig ConfigFrom(const Options& o, bool keepData, bool toolRun) {
  SessionConfig c;
  if (o.language)
    c.language = *o.language;
  else
    c.language = toolRun ? 0 : ChooseLanguageIndex(std::nullopt, eng::SystemLanguage());
  if (keepData) c.dataDir = o.dataDir;
  c.now = o.now;
  // A player's run without a given time leaves `now` empty; a tool's run fills it here, once.
  if (!c.now && toolRun) {
    eng::IsoMoment m;
    m.utc = eng::DeviceClock::Shared().NowUtc();
    m.localOffsetSeconds = eng::DeviceClock::Shared().LocalOffsetSeconds();
    c.now = m;
  }
  c.adFill = o.adFill;
  // Tested for presence, not value: a seed of 0 still sets seeded.
  if (o.seed) {
    c.seed = *o.seed;
    c.seeded = true;
  }
  c.screen = {static_cast<float>(o.width), static_cast<float>(o.height)};
  c.game.fixedLevel = o.level;
  c.game.sheet.host = o.sheetHost;
  c.game.sheet.sheetId = o.sheetId;
  c.game.sheet.gid = o.sheetGid;
  c.game.dev = o.dev;
  return c;
}

}  // namespace

SessionConfig PlayerConfig(const Options& o) { return ConfigFrom(o, true, false); }
SessionConfig ToolConfig(const Options& o, bool keepData) { return ConfigFrom(o, keepData, true); }

}  // namespace tripile::app
