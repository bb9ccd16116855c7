#include "app/web_run.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runs.h"
#include "app/session_config.h"
#include "app/session_json.h"
#include "engine/app/event_pump.h"
#include "engine/audio/sdl_mixer_audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/controls_view.h"
#include "game/autoplay/autoplayer.h"
#include "game/scene/game_session.h"
#include "game/scene/presenter.h"

namespace tripile::app {

// One game on the page. Made once and kept for the page's lifetime: the browser calls its frame
// after main has returned, and the page's hooks reach it by the address the page was given.
struct WebApp {
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::GlRenderer> renderer;
  std::unique_ptr<eng::AudioDevice> audio;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<Presenter> presenter;
  std::unique_ptr<eng::EventPump> pump;
  eng::AppHandlers handlers;
  bool hidden = false;
  bool firstDrawn = false;
  bool started = false;
  bool playable = false;
  double last = 0.0;
  // The last frame's costs, for the page's measurements: logic and physics, then drawing.
  double logicMs = 0.0;
  double drawMs = 0.0;
  std::string answer;  // what the last hook returned; the page copies it before the next call
};

namespace {

// Where the page mounts the browser's storage (app/web/page.js) before main runs.
constexpr const char* kDataDir = "/data";
constexpr const char* kCanvas = "#canvas";
constexpr double kStartSliceSeconds = 0.05;

// The page's script hears of the moments it measures and tests: "first-frame", "started" (the
// start-up steps are done) and "playable" (an object on the field can be tapped).
void TellPage(const char* what) {
  EM_ASM(
      {
        if (Module.tripilePage) Module.tripilePage.event(UTF8ToString($0));
      },
      what);
}

// Persists the data folder to the browser's storage when a file in it changed since the last
// time: every write of the store (and so every flush) reaches IndexedDB within a frame.
void SaveChangedData() {
  EM_ASM({
    if (Module.tripileStorage) Module.tripileStorage.saveIfChanged();
  });
}

void SaveDataNow() {
  EM_ASM({
    if (Module.tripileStorage) Module.tripileStorage.saveNow();
  });
}

void Frame(void* arg) {
  WebApp& app = *static_cast<WebApp*>(arg);
  app.pump->Poll(app.handlers);
  if (app.hidden) return;  // nothing is drawn or played in the background
  GameSession& s = *app.session;
  const double now = eng::SteadySeconds();
  // A long stall (a busy page, a frame the browser skipped) counts as one frame of 0.1 s.
  const auto dt = static_cast<float>(std::clamp(now - app.last, 0.0, 0.1));
  app.last = now;
  // The first frame shows the loading screen; the start-up then runs behind it, as many steps a
  // frame as fit in a twentieth of a second (one at least): a frame of the loading screen costs
  // a phone's browser far more than the desktop's window, so fewer of them are drawn.
  if (app.firstDrawn && s.Starting()) {
    do {
      s.StartStep();
    } while (s.Starting() && eng::SteadySeconds() - now < kStartSliceSeconds);
  } else if (!s.Starting()) {
    s.Frame(dt);
  }
  const double logicEnd = eng::SteadySeconds();
  app.presenter->Draw(app.window->DrawableSize());
  app.window->Swap();
  app.logicMs = (logicEnd - now) * 1000.0;
  app.drawMs = (eng::SteadySeconds() - logicEnd) * 1000.0;
  if (!app.firstDrawn) {
    app.firstDrawn = true;
    TellPage("first-frame");
  }
  if (!app.started && !s.Starting()) {
    app.started = true;
    TellPage("started");
  }
  if (app.started && !app.playable && Autoplayer(s).ChooseTap()) {
    app.playable = true;
    TellPage("playable");
  }
  SaveChangedData();
}

void Hide(WebApp& app) {
  if (app.hidden) return;
  app.hidden = true;
  app.session->OnPause();
  SaveDataNow();
}

void Show(WebApp& app) {
  if (!app.hidden) return;
  app.hidden = false;
  app.last = eng::SteadySeconds();
  app.session->OnResume();
}

// The browser names its WebGL "WebKit WebGL" to pages; the renderer's own guess cannot see a
// software rasteriser behind it, so the page asks for the real name where the browser tells it.
// clang-format off
EM_JS(int, WebGlIsSoftware, (), {
  try {
    const gl = document.createElement("canvas").getContext("webgl2");
    const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    const lose = gl && gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(name) ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on

eng::Vec2 CanvasCssSize() {
  double w = 0.0, h = 0.0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  return {static_cast<float>(std::max(1.0, std::round(w))),
          static_cast<float>(std::max(1.0, std::round(h)))};
}

}  // namespace

int RunWeb(const Options& o) {
  auto app = std::make_unique<WebApp>();
  eng::WindowSettings ws;
  const eng::Vec2 css = CanvasCssSize();
  ws.width = static_cast<int>(css.x);
  ws.height = static_cast<int>(css.y);
  // WebGL 2 is GLES 3.0; the canvas follows the page's layout, at the device pixel ratio.
  ws.gles = true;
  ws.msaaSamples = 0;
  app->window = eng::Window::Create(ws);
  if (!app->window) {
    eng::log::Warning("No WebGL 2 context: the game cannot run on this page");
    EM_ASM({
      if (Module.tripilePage) Module.tripilePage.cannotRun();
    });
    return 1;
  }
  eng::GlRendererSettings rs;
  if (WebGlIsSoftware()) rs.quality = eng::RenderQuality::Low;
  app->renderer = eng::GlRenderer::Create(rs);
  if (!app->renderer) {
    EM_ASM({
      if (Module.tripilePage) Module.tripilePage.cannotRun();
    });
    return 1;
  }
  // Web Audio; the browser lets it sound from the first touch on.
  app->audio = eng::SdlMixerAudioDevice::OpenOrNull();
  SessionConfig c = PlayerConfig(o);
  c.dataDir = kDataDir;
  c.renderer = app->renderer.get();
  c.audio = app->audio.get();
  c.screen = app->window->Size();
  app->session = std::make_unique<GameSession>(c);
  GameSession& session = *app->session;
  session.BeginStart();
  app->presenter = std::make_unique<Presenter>(session, *app->renderer);
  app->pump = std::make_unique<eng::EventPump>(*app->window);
  eng::AppHandlers& h = app->handlers;
  h.pointerDown = [&session](eng::Vec2 p) { session.PointerDown(p); };
  h.pointerUp = [&session](eng::Vec2 p) { session.PointerUp(p); };
  h.pointerMove = [&session](eng::Vec2 p) { session.PointerMove(p); };
  h.wheel = [&session](eng::Vec2 p, float notches) { session.PointerWheel(p, notches); };
  h.resized = [&session](eng::Vec2 s) { session.SetScreenSize(s); };
  h.key = [&session](eng::Key k) { session.KeyDown(k); };
  h.text = [&session](std::string_view t) { session.TextInput(t); };
  // The page's focus comes and goes with every click outside it; its visibility is what says
  // the player has left, and the page reports that itself (Hide, Show).
  h.quit = [&session] { session.OnQuit(); };
  app->last = eng::SteadySeconds();
  WebApp* running = app.release();
  EM_ASM(
      {
        if (Module.tripilePage) Module.tripilePage.attach($0);
      },
      running);
  emscripten_set_main_loop_arg(&Frame, running, 0, 0);
  return 0;
}

}  // namespace tripile::app

// The page's hooks. `app` is the address RunWeb gave the page; a returned text stays valid until
// the next hook call.
using tripile::app::WebApp;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tripile_page_hidden(WebApp* app) { tripile::app::Hide(*app); }
EMSCRIPTEN_KEEPALIVE void tripile_page_shown(WebApp* app) { tripile::app::Show(*app); }

// What the `ui` step of a script prints.
EMSCRIPTEN_KEEPALIVE const char* tripile_page_ui(WebApp* app) {
  app->answer = tripile::app::UiJson(*app->session);
  return app->answer.c_str();
}

// What `--report` prints.
EMSCRIPTEN_KEEPALIVE const char* tripile_page_report(WebApp* app) {
  app->answer = tripile::app::ReportJson(*app->session);
  return app->answer.c_str();
}

// Where the autoplayer would tap next, in CSS pixels of the canvas: {"x":..,"y":..} or null.
EMSCRIPTEN_KEEPALIVE const char* tripile_page_next_tap(WebApp* app) {
  const auto p = tripile::Autoplayer(*app->session).ChooseTap();
  nlohmann::json j = nullptr;
  if (p) j = {{"x", p->x}, {"y", p->y}};
  app->answer = j.dump();
  return app->answer.c_str();
}

// The centre of the control of that id on screen, in CSS pixels, or null when it is not there.
EMSCRIPTEN_KEEPALIVE const char* tripile_page_control(WebApp* app, const char* id) {
  const auto c = eng::FindControlOnScreen(app->session->Canvas(), id ? id : "");
  nlohmann::json j = nullptr;
  if (c) j = {{"x", c->centreOnScreen.x}, {"y", c->centreOnScreen.y}};
  app->answer = j.dump();
  return app->answer.c_str();
}

// The last frame's costs in milliseconds, and the drawable's size in pixels.
EMSCRIPTEN_KEEPALIVE const char* tripile_page_frame_costs(WebApp* app) {
  const eng::Vec2 d = app->window->DrawableSize();
  const nlohmann::json j = {
      {"logicMs", app->logicMs}, {"drawMs", app->drawMs}, {"drawable", {d.x, d.y}}};
  app->answer = j.dump();
  return app->answer.c_str();
}

}  // extern "C"
