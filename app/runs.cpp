#include "app/runs.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/session_config.h"
#include "app/session_json.h"
#include "engine/app/event_pump.h"
#include "engine/audio/sdl_mixer_audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/leave.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "game/autoplay/autoplayer.h"
#include "game/data/store_keys.h"
#include "game/level/level_view.h"
#include "game/level/spawner.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/scene/game_session.h"
#include "game/scene/presenter.h"
#include "game/autoplay/script.h"
#include "game/autoplay/script_runner.h"
#include "engine/core/text_escape.h"
#include "engine/platform/system_language.h"
#include "engine/ui/controls_view.h"
#include "game/shell/photo_script.h"
#include "game/shell/texts.h"
#include "game/shell/translate_ui.h"
#include "game/shell/sound_bank.h"
#include "game/shell/ui_manager.h"

namespace tripile::app {
namespace {

constexpr const char* kAppId = "org.tripile.Tripile";
constexpr std::string_view kNoDisplay = "no display found; use --headless or --screenshot";

// One game per data folder: two would each write their own copy of the store over the other's
// progress. Takes the folder's lock into `lock`, to be held for the whole run, before anything
// of the folder is touched (the log included). A folder in use is said in one line and, for a
// window, in a message box as well (a game started from the desktop's menu has no console); the
// run must then stop with status 1.
bool HoldDataFolder(const std::string& dataDir, bool window, std::optional<eng::FolderLock>& lock) {
  lock.emplace(eng::FolderLock::Take(dataDir));
  switch (lock->GetState()) {
    case eng::FolderLock::State::kHeld:
      return true;
    case eng::FolderLock::State::kUnavailable:
      eng::log::Warning(
          "The data folder {} cannot be locked ({}); a second game started on it would not be "
          "stopped",
          dataDir, lock->Reason());
      return true;
    case eng::FolderLock::State::kInUse:
      break;
  }
  const std::string holder =
      lock->Holder() > 0 ? fmt::format(" (process {})", lock->Holder()) : std::string();
  const std::string text = fmt::format(
      "the data folder {} is in use by another Tripile game{}; only one game at a time can use it",
      eng::EscapeText(dataDir, 200), holder);
  // Said once, plainly, as the missing display is.
  std::cerr << text << std::endl;
  if (window) eng::ShowErrorBox("Tripile", text);
  lock.reset();
  return false;
}

// The log file of the data folder, opened before anything else of the run so that it holds the
// whole run (window, GL, sound device, store). A run without a data folder logs to the console
// only. The first line marks where the run begins.
void OpenLog(const std::string& dataDir, std::string_view run) {
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (!eng::log::AddFileSink((std::filesystem::path(dataDir) / "tripile.log").string())) return;
  eng::log::WriteToFiles(eng::log::Level::Info,
                         fmt::format("{} starts: {}, data in {}", VersionText(), run,
                                     eng::EscapeAndShorten(dataDir, eng::kLongQuote)));
}

void PrintReport(GameSession& session) { std::cout << ReportJson(session) << std::endl; }

// The sound bank and the font atlas are pure computation: start them on a helper thread while
// the window and its GL context come up, so the first frame does not wait for them. Their
// first users on the main thread wait for them if they are not done. The font comes first: the
// loading screen, the first frame, writes with it; the sounds are wanted only steps later.
std::future<void> WarmUp() {
  return std::async(std::launch::async, [] {
    eng::Font::Shared();
    SharedSoundBank();
  });
}

}  // namespace

void LogRunEnd(int status, std::string_view cause) {
  std::string line = "the run ends, status " + std::to_string(status);
  if (!cause.empty()) line += fmt::format(" ({})", cause);
  eng::log::WriteToFiles(eng::log::Level::Info, line);
}

int RunHeadless(const Options& o) {
  // A tool run: a store of its own unless a data folder is named, and its log there too.
  std::optional<eng::FolderLock> lock;
  if (o.dataDirGiven && !HoldDataFolder(o.dataDir, false, lock)) return 1;
  SessionConfig c = ToolConfig(o, o.dataDirGiven);
  if (o.dataDirGiven) OpenLog(o.dataDir, "a headless run");
  GameSession session(c);
  session.Start();
  session.Advance(static_cast<float>(o.seconds));
  if (o.report) PrintReport(session);
  return 0;
}

int RunScreenshot(const Options& o) {
  std::optional<eng::FolderLock> lock;
  if (o.dataDirGiven && !HoldDataFolder(o.dataDir, false, lock)) return 1;
  if (o.dataDirGiven) OpenLog(o.dataDir, "a picture run");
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
  SessionConfig c = ToolConfig(o, o.dataDirGiven);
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
  if (!renderer->ReadPixels(image)) {
    eng::log::Error("The picture could not be read back from GL; {} is not written",
                    eng::EscapeAndShorten(o.screenshot, eng::kLongQuote));
    return 1;
  }
  if (!eng::WritePng(o.screenshot, image)) return 1;
  if (o.report) PrintReport(session);
  return 0;
}

// Every object type in its grid, on its own: the session's pools give one copy of each, and
// nothing of the game runs once they are laid out.
int RunPhoto(const Options& o) {
  std::optional<eng::FolderLock> lock;
  if (o.dataDirGiven && !HoldDataFolder(o.dataDir, false, lock)) return 1;
  eng::WindowSettings ws;
  ws.width = o.width;
  ws.height = o.height;
  ws.offscreen = true;
  auto window = eng::Window::Create(ws);
  if (!window) return 1;
  auto renderer = eng::GlRenderer::Create();
  if (!renderer) return 1;
  SessionConfig c = ToolConfig(o, o.dataDirGiven);
  c.renderer = renderer.get();
  GameSession session(c);
  session.Start();
  PhotoScript photo;
  photo.objects = TakePhotoObjects(session.World().scene, *session.Scene().pooler);
  photo.Arrange();
  const eng::Vec2 size = window->DrawableSize();
  const eng::Camera camera =
      FrameObjects(photo.objects, session.Scene().camera.rotation, size, 1.0f);
  renderer->Render(PhotoFrame(session.World().scene, camera, size));
  eng::Image image;
  if (!renderer->ReadPixels(image) || !eng::WritePng(o.photo, image)) {
    eng::log::Error("Cannot write the picture {}", eng::EscapeAndShorten(o.photo, eng::kLongQuote));
    return 1;
  }
  return 0;
}

int RunWindow(const Options& o) {
  // Held until the process leaves; the system drops it then.
  std::optional<eng::FolderLock> lock;
  if (!HoldDataFolder(o.dataDir, true, lock)) return 1;
  OpenLog(o.dataDir, "a window run");
  // The window's class (X11) and app id (Wayland) name the installed menu entry, so that the
  // desktop shows the game's own name and icon for the running window. Set unless given.
  setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  const std::future<void> warm = WarmUp();
  eng::WindowSettings ws;
  ws.width = o.width;
  ws.height = o.height;
  // The renderer multisamples into its own target; a multisampled window costs start-up time.
  ws.msaaSamples = 0;
  eng::WindowFailure failure = eng::WindowFailure::kNone;
  auto window = eng::Window::Create(ws, &failure);
  if (!window) {
    if (failure == eng::WindowFailure::kNoDisplay) {
      // Said once, plainly: the player typed the command and needs no time stamps here.
      std::cerr << kNoDisplay << std::endl;
      eng::log::WriteToFiles(eng::log::Level::Error, kNoDisplay);
    } else {
      eng::log::Error("No window could be opened; try --headless or --screenshot");
    }
    return 1;
  }
  auto renderer = eng::GlRenderer::Create();
  if (!renderer) return 1;
  auto audio = eng::SdlMixerAudioDevice::OpenOrNull();
  SessionConfig c = PlayerConfig(o);
  c.renderer = renderer.get();
  c.audio = audio.get();
  c.screen = window->Size();
  GameSession session(c);
  // The first frame shows the loading screen; the start-up then runs a step a frame behind it.
  session.BeginStart();
  Presenter presenter(session, *renderer);

  eng::EventPump pump(*window);
  bool paused = false;
  eng::AppHandlers h;
  h.pointerDown = [&](eng::Vec2 p) { session.PointerDown(p); };
  h.pointerUp = [&](eng::Vec2 p) { session.PointerUp(p); };
  h.pointerMove = [&](eng::Vec2 p) { session.PointerMove(p); };
  h.wheel = [&](eng::Vec2 p, float notches) { session.PointerWheel(p, notches); };
  h.resized = [&](eng::Vec2 s) { session.SetScreenSize(s); };
  h.key = [&](eng::Key k) { session.KeyDown(k); };
  h.text = [&](std::string_view t) { session.TextInput(t); };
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
    if (!first && session.Starting())
      session.StartStep();
    else if (!session.Starting())
      session.Frame(dt);
    presenter.Draw(window->DrawableSize());
    window->Swap();
    if (first) {
      first = false;
      if (o.exitAfterFirstFrame) {
        eng::log::Info("First frame shown, {:.1f} ms after the window loop started",
                       (eng::SteadySeconds() - startedAt) * 1000.0);
        session.OnQuit();
        LogRunEnd(0);
        eng::LeaveProcess(0);
      }
    }
    if (o.seconds > 0 && session.World().clock.Time() >= o.seconds) break;
    // The frame cap (60 per second), also where vsync is off.
    const int fps = std::max(1, session.World().targetFrameRate);
    const double spent = eng::SteadySeconds() - now;
    eng::SleepSeconds(1.0 / fps - spent - 0.001);
  }
  // The store is flushed; the rest goes with the process, which need not wait for it. The loop
  // ends when the window is closed (by the player, the window manager, or SIGINT and SIGTERM,
  // which the event loop hears as a request to quit) or when --seconds have passed.
  session.OnQuit();
  LogRunEnd(0);
  eng::LeaveProcess(0);
}

int RunAutoplay(const Options& o) {
  const int first = o.firstLevel;
  const int last = o.lastLevel;
  std::optional<eng::FolderLock> lock;
  if (o.dataDirGiven && !HoldDataFolder(o.dataDir, false, lock)) return 1;
  if (o.dataDirGiven) OpenLog(o.dataDir, "an autoplayer run");
  // The autoplayer plays on a store of its own unless a data folder is named, so a tool run
  // never touches the player's progress.
  SessionConfig c = ToolConfig(o, o.dataDirGiven);
  c.game.fixedLevel.reset();
  // The autoplayer plays through the screens; the testers' panel over them would stop it.
  c.game.dev = false;
  GameSession session(c);
  keys::Set(session.Store(), keys::kCurrentLevel, first);
  if (first > 0) {
    keys::Set(session.Store(), keys::kTutorialDone, 1);
    keys::Set(session.Store(), keys::kFirstGame, 1);
  }
  session.Start();
  Autoplayer player(session);
  player.useBoosters = o.boosters;
  player.pace = o.humanPace ? Pace::kHuman : Pace::kFast;
  const Autoplayer::RunSummary sum = player.PlayLevels(first, last, std::cout);
  const int won = sum.won;
  const int played = sum.played;
  std::cout << "won " << won << " of " << played << std::endl;
  return won == played && won == last - first + 1 ? 0 : 1;
}

namespace {

void PrintUi(GameSession& session) { std::cout << UiJson(session) << std::endl; }

}  // namespace

int RunScript(const Options& o) {
  std::optional<eng::FolderLock> lock;
  if (o.dataDirGiven && !HoldDataFolder(o.dataDir, false, lock)) return 1;
  if (o.dataDirGiven) OpenLog(o.dataDir, "a script run");
  std::string text;
  {
    const std::string file = eng::EscapeAndShorten(o.script, eng::kLongQuote);
    std::FILE* f = std::fopen(o.script.c_str(), "rb");
    if (!f) {
      std::cerr << "--script: cannot read " << file << "\n";
      return 1;
    }
    // One byte past the limit is enough to know the file is over it.
    char buf[4096];
    std::size_t n = 0;
    while (text.size() <= kMaxScriptBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
      text.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
      std::cerr << "--script: cannot read " << file << "\n";
      return 1;
    }
    if (text.size() > kMaxScriptBytes) {
      std::cerr << "--script: " << file << " holds more than " << (kMaxScriptBytes >> 20)
                << " MiB, the most a script may hold; it is not run\n";
      return 2;
    }
  }
  const ParsedScript script = ParseScript(text);
  if (!script.ok()) {
    std::cerr << script.error << "\n";
    return 1;
  }
  // Pictures need GL: an offscreen one only when the script takes a picture.
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::GlRenderer> renderer;
  const bool pictures = std::any_of(script.steps.begin(), script.steps.end(), [](const auto& s) {
    return s.kind == ScriptStep::Kind::Screenshot;
  });
  if (pictures) {
    eng::WindowSettings ws;
    ws.width = o.width;
    ws.height = o.height;
    ws.offscreen = true;
    window = eng::Window::Create(ws);
    if (window) renderer = eng::GlRenderer::Create();
  }
  SessionConfig c = ToolConfig(o, o.dataDirGiven);
  c.renderer = renderer.get();
  GameSession session(c);
  session.Start();
  std::unique_ptr<Presenter> presenter;
  if (renderer) presenter = std::make_unique<Presenter>(session, *renderer);

  ScriptHooks hooks;
  hooks.report = [&] { PrintReport(session); };
  hooks.ui = [&] { PrintUi(session); };
  hooks.advanceDeviceClock = [&](double seconds) { session.DeviceClock().Advance(seconds); };
  hooks.screenshot = [&](const std::string& file) -> std::string {
    if (!presenter) return "no offscreen GL context could be made";
    presenter->Draw(window->DrawableSize());
    eng::Image image;
    if (!renderer->ReadPixels(image)) return "the frame could not be read";
    if (!eng::WritePng(file, image)) return "the file cannot be written";
    return {};
  };
  const int status = RunScript(session, script.steps, hooks, std::cerr);
  session.OnQuit();
  return status;
}

}  // namespace tripile::app
