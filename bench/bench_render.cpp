// Frame time of the renderer on the showcase scene (tray, pile of about thirty objects, boxes,
// bar, a burst, UI), offscreen, at the default window size and at the full reference canvas; at
// the default size also without multisampling and without shadows, to show what each costs.
// Arguments: width, height, samples, shadow map size. Each frame is waited for, so the figure is
// what the GPU (or llvmpipe) really spends. The last frame of each run is kept in /tmp.
#include <memory>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_session.h"
#include "engine/app/scene_draw.h"
#include "engine/app/world.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/showcase.h"
#include "engine/render/ui_draw_list.h"
#include "game/autoplay/autoplayer.h"
#include "game/level/level_view.h"
#include "game/scene/palette.h"

namespace {

// An offscreen window of the benchmark's first two arguments (width, height); none, with the
// benchmark marked skipped, where no GL context can be made.
std::unique_ptr<eng::Window> OffscreenWindow(benchmark::State& state) {
  eng::WindowSettings ws;
  ws.width = int(state.range(0));
  ws.height = int(state.range(1));
  ws.offscreen = true;
  auto window = eng::Window::Create(ws);
  if (!window) state.SkipWithError("no offscreen GL window");
  return window;
}

void ShowcaseFrame(benchmark::State& state) {
  const auto window = OffscreenWindow(state);
  if (!window) return;
  eng::GlRendererSettings settings;
  settings.quality = eng::RenderQuality::High;  // the settings below, as given
  settings.msaaSamples = int(state.range(2));
  settings.shadowMapSize = int(state.range(3));
  auto renderer = eng::GlRenderer::Create(settings);
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  const auto showcase = eng::BuildShowcase(*renderer, window->DrawableSize());
  for (int warm = 0; warm < 3; ++warm) renderer->Render(showcase->frame);
  renderer->Finish();
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer->Render(showcase->frame);
    renderer->Finish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ms.push_back(took.count());
    state.SetIterationTime(took.count() / 1000.0);
    window->Swap();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["draw_calls"] = renderer->LastStats().drawCalls;
  state.counters["samples"] = renderer->Samples();
  state.counters["items"] = double(showcase->frame.items.size());
  renderer->Render(showcase->frame);
  eng::Image image;
  if (renderer->ReadPixels(image))
    eng::WritePng("/tmp/tripile_showcase_" + std::to_string(state.range(0)) + "x" +
                      std::to_string(state.range(1)) + "_" + std::to_string(settings.msaaSamples) +
                      "_" + std::to_string(settings.shadowMapSize) + ".png",
                  image);
  renderer.reset();
}

BENCHMARK(ShowcaseFrame)
    ->Args({540, 960, 4, 1024})
    ->Args({540, 960, 0, 1024})
    ->Args({540, 960, 4, 0})
    ->Args({540, 960, 0, 0})
    ->Args({1080, 1920, 4, 1024})
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One drawn frame of the game itself: the largest level mid-play (thirty taps in, the bar and
// boxes in use, about 150 objects on the field), collected from the scene, the screens built,
// drawn and waited for, as the window's loop does it. Arguments: width, height, samples and
// shadow map size (-1: the quality chosen for this machine).
void GameFrame(benchmark::State& state) {
  const auto window = OffscreenWindow(state);
  if (!window) return;
  // -1: the quality the renderer chooses for this machine; else high quality with these samples
  // and this shadow map, to show what each costs.
  eng::GlRendererSettings settings;
  if (state.range(2) >= 0) {
    settings.quality = eng::RenderQuality::High;
    settings.msaaSamples = int(state.range(2));
    settings.shadowMapSize = int(state.range(3));
  }
  auto renderer = eng::GlRenderer::Create(settings);
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  tripile::SessionConfig config;
  config.renderer = renderer.get();
  config.screen = window->Size();
  auto session = tripile::bench::StartLevelSession(
      tripile::bench::kLargestLevel, 1, config, [&](tripile::GameSession& s) {
        s.Canvas().uploadTexture = [&renderer](int w, int h, const std::uint8_t* px) {
          return renderer->UploadTexture(w, h, px, true);
        };
      });
  tripile::Autoplayer player(*session);
  session->Advance(0.8f);
  for (int taps = 0; taps < 30;) {
    if (const auto p = player.ChooseTap()) {
      player.Tap(*p);
      ++taps;
      session->Advance(player.tapInterval);
    } else {
      session->Frame(eng::World::kFixedStep);
    }
  }
  const eng::Vec2 drawable = window->DrawableSize();
  eng::FrameDesc frame;
  eng::UiDrawList ui;
  auto draw = [&] {
    eng::CollectFrame(session->World().scene, session->World().particles, frame);
    frame.camera = session->Scene().camera;
    frame.viewport = drawable;
    frame.clearTop = tripile::palette::kSkyTop;
    frame.clearBottom = tripile::palette::kSkyBottom;
    ui.Clear();
    session->Canvas().Build(ui);
    const eng::Vec2 screen = session->Canvas().screenSize();
    if (screen.x > 0 && drawable.x != screen.x) {
      const float k = drawable.x / screen.x;
      ui.scale *= k;
      ui.offset *= k;
    }
    frame.ui = &ui;
    renderer->Render(frame);
    renderer->Finish();
  };
  for (int warm = 0; warm < 3; ++warm) draw();
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ms.push_back(took.count());
    state.SetIterationTime(took.count() / 1000.0);
    window->Swap();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["draw_calls"] = renderer->LastStats().drawCalls;
  state.counters["low_quality"] = renderer->Quality() == eng::RenderQuality::Low ? 1 : 0;
  state.counters["items"] = double(frame.items.size());
  state.counters["field"] = double(session->Level().Rules().Field().size());
  state.counters["triangles"] = renderer->LastStats().triangles;
  state.counters["shadow_triangles"] = renderer->LastStats().shadowTriangles;
  draw();
  eng::Image image;
  if (renderer->ReadPixels(image))
    eng::WritePng("/tmp/tripile_game_frame_" + std::to_string(state.range(0)) + "x" +
                      std::to_string(state.range(1)) + "_" + std::to_string(state.range(2)) + "_" +
                      std::to_string(state.range(3)) + ".png",
                  image);
  session.reset();
  renderer.reset();
}

BENCHMARK(GameFrame)
    ->Args({540, 960, -1, -1})
    ->Args({1080, 1920, -1, -1})
    ->Args({540, 960, 0, 1024})
    ->Args({540, 960, 4, 0})
    ->Args({540, 960, 0, 0})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
