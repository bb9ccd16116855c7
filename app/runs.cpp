#include "app/runs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/app/event_pump.h"
#include "engine/audio/sdl_mixer_audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/leave.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/font.h"
#include "game/autoplay/autoplayer.h"
#include "game/collect/timer.h"
#include "game/data/store_keys.h"
#include "game/play/main_game_manager.h"
#include "game/play/selectable_object.h"
#include "game/play/spawner.h"
#include "game/scene/game_session.h"
#include "game/scene/presenter.h"
#include "game/shell/sound_bank.h"
#include "game/shell/ui_manager.h"

namespace tripile::app {
namespace {

SessionConfig ConfigFrom(const Options& o, bool keepData) {
  SessionConfig c;
  if (keepData) c.dataDir = o.dataDir;
  if (o.seed) {
    c.seed = *o.seed;
    c.seeded = true;
  }
  c.screen = {static_cast<float>(o.width), static_cast<float>(o.height)};
  c.game.fixedLevel = o.level;
  c.game.sheet.host = o.sheetHost;
  c.game.sheet.sheetId = o.sheetId;
  c.game.sheet.gid = o.sheetGid;
  return c;
}

void OpenLog(const SessionConfig& c) {
  if (c.dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(c.dataDir, ec);
  eng::log::AddFileSink((std::filesystem::path(c.dataDir) / "tripile.log").string());
}

void PrintReport(GameSession& session) {
  GameScene& s = session.Scene();
  nlohmann::ordered_json j;
  j["level"] = s.spawner->currentLevel;
  j["source"] = s.spawner->entriesSource;
  j["field"] = s.mainGameManager->allObjects.size();
  j["history"] = s.mainGameManager->moveHistory.size();
  j["matched"] = s.mainGameManager->matchedObjects.size();
  nlohmann::ordered_json types = nlohmann::ordered_json::object();
  for (SelectableObject* o : s.mainGameManager->allObjects) {
    const int n = types.contains(o->objectType) ? types[o->objectType].get<int>() : 0;
    types[o->objectType] = n + 1;
  }
  j["types"] = types;
  j["secondsLeft"] = s.timer->secondsLeft;
  std::cout << j.dump() << std::endl;
}

// The sound bank and the font atlas are pure computation: start them on a helper thread while
// the window and its GL context come up, so the first frame does not wait for them. Their
// first users on the main thread wait for them if they are not done.
std::future<void> WarmUp() {
  return std::async(std::launch::async, [] {
    SharedSoundBank();
    eng::Font::Shared();
  });
}

}  // namespace

int RunHeadless(const Options& o) {
  SessionConfig c = ConfigFrom(o, true);
  OpenLog(c);
  GameSession session(c);
  session.Start();
  session.Advance(static_cast<float>(o.seconds));
  if (o.report) PrintReport(session);
  return 0;
}

int RunScreenshot(const Options& o) {
  const std::future<void> warm = WarmUp();
  eng::WindowSettings ws;
  ws.width = o.width;
  ws.height = o.height;
  ws.offscreen = true;
  auto window = eng::Window::Create(ws);
  if (!window) return 1;
  // A picture is drawn once: it gets the full look, whatever draws it.
  auto renderer = eng::GlRenderer::Create({.quality = eng::RenderQuality::High});
  if (!renderer) return 1;
  SessionConfig c = ConfigFrom(o, o.dataDirGiven);
  c.renderer = renderer.get();
  GameSession session(c);
  session.Start();
  Presenter presenter(session, *renderer);
  if (o.autoplay) {
    Autoplayer player(session);
    const double end = session.World().clock.Time() + o.seconds;
    session.Advance(0.8f);
    while (session.World().clock.Time() < end) {
      if (auto p = player.ChooseTap()) {
        player.Tap(*p);
        session.Advance(player.tapInterval);
      } else {
        session.Frame(eng::World::kFixedStep);
      }
    }
  } else {
    session.Advance(static_cast<float>(o.seconds));
  }
  presenter.Draw(window->DrawableSize());
  eng::Image image;
  if (!renderer->ReadPixels(image) || !eng::WritePng(o.screenshot, image)) {
    eng::log::Error("Cannot write the picture {}", o.screenshot);
    return 1;
  }
  if (o.report) PrintReport(session);
  return 0;
}

int RunWindow(const Options& o) {
  const std::future<void> warm = WarmUp();
  eng::WindowSettings ws;
  ws.width = o.width;
  ws.height = o.height;
  // The renderer multisamples into its own target; a multisampled window costs start-up time.
  ws.msaaSamples = 0;
  auto window = eng::Window::Create(ws);
  if (!window) {
    eng::log::Error("No window could be opened; try --headless");
    return 1;
  }
  auto renderer = eng::GlRenderer::Create();
  if (!renderer) return 1;
  auto audio = eng::SdlMixerAudioDevice::OpenOrNull();
  SessionConfig c = ConfigFrom(o, true);
  OpenLog(c);
  c.renderer = renderer.get();
  c.audio = audio.get();
  c.screen = window->Size();
  GameSession session(c);
  session.Start();
  Presenter presenter(session, *renderer);

  eng::EventPump pump(*window);
  bool paused = false;
  eng::AppHandlers h;
  h.pointerDown = [&](eng::Vec2 p) { session.PointerDown(p); };
  h.pointerUp = [&](eng::Vec2 p) { session.PointerUp(p); };
  h.pointerMove = [&](eng::Vec2 p) { session.PointerMove(p); };
  h.resized = [&](eng::Vec2 s) { session.SetScreenSize(s); };
  h.text = [&](std::string_view t) { session.Canvas().TextInput(t); };
  h.pause = [&] {
    paused = true;
    session.OnPause();
  };
  h.resume = [&] {
    paused = false;
    session.OnResume();
  };
  h.quit = [&] { session.OnQuit(); };

  double last = eng::SteadySeconds();
  const double startedAt = last;
  bool first = true;
  while (pump.Poll(h)) {
    const double now = eng::SteadySeconds();
    // Game time stops while the app is in the background, and a long stall counts as one frame.
    const float dt = paused ? 0.0f : static_cast<float>(std::min(now - last, 0.1));
    last = now;
    session.Frame(dt);
    presenter.Draw(window->DrawableSize());
    window->Swap();
    if (first) {
      first = false;
      if (o.exitAfterFirstFrame) {
        eng::log::Info("First frame shown, {:.1f} ms after the window loop started",
                       (eng::SteadySeconds() - startedAt) * 1000.0);
        session.OnQuit();
        eng::LeaveProcess(0);
      }
    }
    if (o.seconds > 0 && session.World().clock.Time() >= o.seconds) break;
    // The frame cap (60 per second), also where vsync is off.
    const int fps = std::max(1, session.World().targetFrameRate);
    const double spent = eng::SteadySeconds() - now;
    eng::SleepSeconds(1.0 / fps - spent - 0.001);
  }
  // The store is flushed; the rest goes with the process, which need not wait for it.
  session.OnQuit();
  eng::LeaveProcess(0);
}

int RunAutoplay(const Options& o) {
  int first = 0;
  int last = 49;
  if (!o.levels.empty()) {
    const auto dash = o.levels.find('-');
    try {
      first = std::stoi(o.levels.substr(0, dash));
      last = dash == std::string::npos ? first : std::stoi(o.levels.substr(dash + 1));
    } catch (...) {
      std::cerr << "--levels takes A-B or A, for example 0-49\n";
      return 2;
    }
    if (first < 0 || last < first) {
      std::cerr << "--levels takes A-B with 0 <= A <= B\n";
      return 2;
    }
  }
  // The autoplayer plays on a store of its own unless a data folder is named, so a tool run
  // never touches the player's progress.
  SessionConfig c = ConfigFrom(o, o.dataDirGiven);
  c.game.fixedLevel.reset();
  GameSession session(c);
  keys::Set(session.Store(), keys::kCurrentLevel, first);
  if (first > 0) {
    keys::Set(session.Store(), keys::kTuta, 1);
    keys::Set(session.Store(), keys::kFirstGame, 1);
  }
  session.Start();
  Autoplayer player(session);
  int won = 0;
  int played = 0;
  for (int level = first; level <= last; ++level) {
    if (session.Scene().spawner->currentLevel != level) {
      keys::Set(session.Store(), keys::kCurrentLevel, level);
      session.Scene().uiManager->StartLevel();
    }
    LevelResult r = player.PlayCurrentLevel();
    ++played;
    if (r.result == "won") {
      ++won;
      // Wait for the victory banner and take it, as a player would.
      for (int i = 0; i < 60 * 4 && !session.Scene().uiManager->VictoryShown(); ++i)
        session.Frame(eng::World::kFixedStep);
      if (level < last) {
        if (auto next = session.Scene().uiManager->VictoryNextButton()) {
          const eng::Rect r2 = session.Canvas().WidgetRectOnScreen(*next);
          player.Tap(r2.Center());
        }
      }
    }
    std::cout << r.ToJson() << std::endl;
  }
  std::cout << "won " << won << " of " << played << std::endl;
  return won == played ? 0 : 1;
}

}  // namespace tripile::app
