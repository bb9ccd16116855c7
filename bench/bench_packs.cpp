// The packs screen's costs: building the whole of it (the screen, its list of cards, the shop
// panel's list, the two sheets) and starting its packs, as the game does once at start-up, then
// showing it laid out at a part; opening it from the menu in a running game (the first frame
// included); and a frame while a finger drags the list: the logic, the screens' quads built for
// the renderer, and (where a GL context can be made) the frame drawn, offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/bench_session.h"
#include "content/packs.h"
#include "engine/ads/memory_ad_service.h"
#include "engine/analytics/memory_analytics.h"
#include "engine/app/world.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/net/scripted_http_client.h"
#include "engine/platform/window.h"
#include "engine/purchase/local_purchase_service.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw_list.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/rewards/packs_manager.h"
#include "game/scene/presenter.h"
#include "game/scene/services.h"
#include "game/events/event_channel.h"
#include "game/state/player_state.h"
#include "game/shell/popups/shop_panel.h"
#include "game/shell/ui_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The engine services with nothing behind them, for the views alone.
struct BareServices {
  eng::World world;
  eng::MemoryStore store;
  eng::MemoryJsonAnalytics json;
  eng::MemoryParamAnalytics params;
  eng::Random random{1};
  eng::Canvas canvas;
  eng::ScriptedHttpClient http;
  eng::NullAudioDevice audio;
  eng::NullRenderer renderer;
  eng::DeviceClock deviceClock;
  eng::MemoryAdService ads;
  eng::LocalPurchaseService purchases{tripile::content::PackProducts()};
  tripile::EventChannel events;
  tripile::PlayerState state{store, events};
  tripile::Services services{
      world,  store,        json,           params,         random,        canvas,
      http,   audio,        renderer,       deviceClock,    ads,           purchases,
      events, state.wallet, state.progress, state.boosters, state.settings};
  BareServices() { canvas.SetScreenSize({540.0f, 960.0f}); }
};

std::size_t CountWidgets(const eng::Widget& w) {
  std::size_t n = 1;
  for (const auto& c : w.children()) n += CountWidgets(*c);
  return n;
}

// Everything of the packs made from nothing, started, shown and laid out at its first part.
void BuildAndOpenPacksScreen(benchmark::State& state) {
  BareServices s;
  std::size_t widgets = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    {
      tripile::PacksManager packs(s.services);
      tripile::ShopPanel shop(s.services);
      eng::Widget& root = *s.canvas.root();
      packs.BuildScreen(root);
      shop.Build(root);
      packs.BuildInLevelList(shop);
      packs.BuildPopups(root);
      packs.EnsureAwake();
      packs.EnsureStarted();
      packs.ShowScreen();
      packs.OpenShop();
      packs.Update(eng::World::kFixedStep);
      state.SetIterationTime(SecondsSince(start));
      widgets = CountWidgets(root) - 1;
    }
  }
  state.counters["widgets"] = double(widgets);
}
BENCHMARK(BuildAndOpenPacksScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

std::unique_ptr<tripile::GameSession> MenuSession(const tripile::SessionConfig& base = {}) {
  auto session = tripile::bench::StartLevelSession(tripile::bench::kLargestLevel, 1, base);
  session->Scene().Get<tripile::UIManager>()->FromGameToMenu();
  session->Advance(1.0f);
  return session;
}

// From the menu's shop button to the first frame of the packs screen, in a running game.
void OpenPacksFromTheMenu(benchmark::State& state) {
  auto session = MenuSession();
  auto& ui = *session->Scene().Get<tripile::UIManager>();
  auto& packs = *session->Scene().Get<tripile::PacksManager>();
  bool shown = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    ui.OpenPacksScreen(2);
    session->Frame(eng::World::kFixedStep);
    state.SetIterationTime(SecondsSince(start));
    shown = shown && packs.ScreenShown();
    packs.HideScreen();
  }
  state.counters["shown"] = shown ? 1 : 0;
}
BENCHMARK(OpenPacksFromTheMenu)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A finger dragging the list up and down: one frame of logic and the screens' quads.
void ScrollPacksFrame(benchmark::State& state) {
  auto session = MenuSession();
  auto& ui = *session->Scene().Get<tripile::UIManager>();
  ui.OpenPacksScreen(0);
  session->Frame(eng::World::kFixedStep);
  const auto& list = *session->Scene().Get<tripile::PacksManager>()->MenuList();
  eng::UiDrawList quads;
  eng::Vec2 finger{270.0f, 700.0f};
  float step = -6.0f;
  session->PointerDown(finger);
  std::size_t drawn = 0;
  for (auto _ : state) {
    // Up to the list's end and back, as a player reads it.
    if (list.Scroll() >= list.MaxScroll() && step < 0.0f) step = 6.0f;
    if (list.Scroll() <= 0.0f && step > 0.0f) step = -6.0f;
    finger.y += step;
    // A finger reaches the screen's edge: it lifts and goes down again on the list.
    if (finger.y < 240.0f || finger.y > 900.0f) {
      session->PointerUp(finger);
      finger.y = step < 0.0f ? 880.0f : 260.0f;
      session->PointerDown(finger);
    }
    const auto start = Clock::now();
    session->PointerMove(finger);
    session->Frame(eng::World::kFixedStep);
    quads.Clear();
    session->Canvas().Build(quads);
    state.SetIterationTime(SecondsSince(start));
    drawn = quads.quads.size();
  }
  session->PointerUp(finger);
  state.counters["quads"] = double(drawn);
  state.counters["max_scroll"] = list.MaxScroll();
}
BENCHMARK(ScrollPacksFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same frame drawn: the level behind the menu, the packs screen over it, offscreen, at the
// quality the renderer picks for this machine, each frame waited for. With the argument 0 the
// menu alone, for comparison.
void ScrollPacksDrawnFrame(benchmark::State& state) {
  const bool packsShown = state.range(0) != 0;
  eng::WindowSettings ws;
  ws.width = 540;
  ws.height = 960;
  ws.offscreen = true;
  auto window = eng::Window::Create(ws);
  if (!window) {
    state.SkipWithError("no offscreen GL window");
    return;
  }
  auto renderer = eng::GlRenderer::Create();
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  tripile::SessionConfig config;
  config.renderer = renderer.get();
  config.screen = window->Size();
  auto session = MenuSession(config);
  session->Canvas().uploadTexture = [&renderer](int w, int h, const std::uint8_t* px) {
    return renderer->UploadTexture(w, h, px, true);
  };
  tripile::Presenter presenter(*session, *renderer);
  if (packsShown) session->Scene().Get<tripile::UIManager>()->OpenPacksScreen(0);
  eng::Vec2 finger{270.0f, 880.0f};
  float step = -8.0f;
  if (packsShown) session->PointerDown(finger);
  for (int warm = 0; warm < 3; ++warm) {
    presenter.Draw(window->DrawableSize());
    renderer->Finish();
  }
  std::vector<double> ms;
  for (auto _ : state) {
    // Up and down the lower part of the list, the finger held the whole time.
    if (finger.y < 260.0f || finger.y > 890.0f) step = -step;
    finger.y += step;
    const auto start = Clock::now();
    session->PointerMove(finger);
    session->Frame(eng::World::kFixedStep);
    presenter.Draw(window->DrawableSize());
    renderer->Finish();
    const double took = SecondsSince(start);
    ms.push_back(took * 1000.0);
    state.SetIterationTime(took);
    window->Swap();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["draw_calls"] = renderer->LastStats().drawCalls;
  session.reset();
  renderer.reset();
}
BENCHMARK(ScrollPacksDrawnFrame)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
