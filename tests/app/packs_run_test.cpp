// A pack's cooldown across starts of the game itself: a script watches the free pack's ad on a
// pinned clock, the game is closed, and later starts on the same data folder at later moments
// (--now) find about an hour left after five hours and the pack ready after seven, with its
// stored start deleted. The background step of a script counts its hours too.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/sqlite_store.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace tripile::testing {
namespace {

// The `ui` lines a run printed, in order.
std::vector<nlohmann::json> UiLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.contains("controls")) lines.push_back(j);
  }
  return lines;
}

std::optional<nlohmann::json> Control(const nlohmann::json& ui, const std::string& id) {
  for (const auto& c : ui["controls"])
    if (c["id"] == id) return c;
  return std::nullopt;
}

// The seconds a countdown label "Available in: hh:mm:ss" shows; -1 when the text is not one.
int SecondsLeft(const std::string& text) {
  const std::string prefix = "Available in: ";
  int h = 0, m = 0, s = 0;
  if (text.rfind(prefix, 0) != 0) return -1;
  if (std::sscanf(text.c_str() + prefix.size(), "%d:%d:%d", &h, &m, &s) != 3) return -1;
  return h * 3600 + m * 60 + s;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

TEST(PackCooldownRuns, CountTheTimeTheGameWasClosedOrAway) {
  TempDir dir;
  const std::string data = "--data-dir '" + dir.File("data") + "'";
  // A player past the first levels: the game opens on the menu.
  Ran setup = RunGame(dir, "", "--headless --level 3 " + data);
  ASSERT_EQ(setup.status, 0) << setup.err;

  WriteFile(dir.File("watch.txt"),
            "wait 2\n"
            "press DailyTake\n"  // the day's reward greets the first start of the day
            "press MenuShop\n"
            "press PacksTabFree\n"
            "press FreePackWatch\n"
            "wait 6\n"
            "press AdClose\n"
            "ui\n"
            "background 18000\n"
            "ui\n"
            "quit\n");
  Ran watch = RunGame(dir, "",
                      "--script '" + dir.File("watch.txt") + "' " + data +
                          " --now 2026-03-07T09:30:00Z --ad-fill always");
  ASSERT_EQ(watch.status, 0) << watch.err;
  std::vector<nlohmann::json> ui = UiLines(watch.out);
  ASSERT_EQ(ui.size(), 2u) << watch.out;
  auto button = Control(ui[0], "FreePackWatch");
  ASSERT_TRUE(button) << ui[0].dump();
  EXPECT_FALSE((*button)["enabled"].get<bool>());
  const int fresh = SecondsLeft((*button)["text"]);
  EXPECT_GE(fresh, 21590) << (*button)["text"];
  EXPECT_LE(fresh, 21599);
  // Five hours in the background.
  button = Control(ui[1], "FreePackWatch");
  ASSERT_TRUE(button);
  EXPECT_FALSE((*button)["enabled"].get<bool>());
  EXPECT_NEAR(SecondsLeft((*button)["text"]), fresh - 18000, 3) << (*button)["text"];

  // Started again five hours after the ad (the same data folder): about an hour is left.
  WriteFile(dir.File("look.txt"), "press MenuShop\npress PacksTabFree\nui\nquit\n");
  const std::string look = "--script '" + dir.File("look.txt") + "' " + data;
  Ran later = RunGame(dir, "", look + " --now 2026-03-07T14:30:00Z");
  ASSERT_EQ(later.status, 0) << later.err;
  ui = UiLines(later.out);
  ASSERT_EQ(ui.size(), 1u) << later.out;
  button = Control(ui[0], "FreePackWatch");
  ASSERT_TRUE(button);
  EXPECT_FALSE((*button)["enabled"].get<bool>());
  const int hourLeft = SecondsLeft((*button)["text"]);
  EXPECT_GE(hourLeft, 3590) << (*button)["text"];
  EXPECT_LE(hourLeft, 3610);

  // Seven hours after: the pack is ready at once and its stored start is gone.
  Ran ready = RunGame(dir, "", look + " --now 2026-03-07T16:30:00Z");
  ASSERT_EQ(ready.status, 0) << ready.err;
  ui = UiLines(ready.out);
  ASSERT_EQ(ui.size(), 1u) << ready.out;
  button = Control(ui[0], "FreePackWatch");
  ASSERT_TRUE(button);
  EXPECT_TRUE((*button)["enabled"].get<bool>());
  EXPECT_EQ((*button)["text"], "Watch an ad");
  auto store = eng::SqliteStore::Open(dir.File("data/prefs.sqlite3"));
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("Rewarded_Pack"));
  EXPECT_EQ(store->GetInt("Magnet"), 4 + 1) << "the first stock and the free pack's one";
}

}  // namespace
}  // namespace tripile::testing
