// Frame time of the renderer on the showcase scene (tray, pile of about thirty objects, boxes,
// bar, a burst, UI), offscreen, at the default window size and at the full reference canvas; at
// the default size also without multisampling and without shadows, to show what each costs.
// Arguments: width, height, samples, shadow map size. Each frame is waited for, so the figure is
// what the GPU (or llvmpipe) really spends. The last frame of each run is kept in /tmp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/showcase.h"

namespace {

void ShowcaseFrame(benchmark::State& state) {
  eng::WindowSettings ws;
  ws.width = int(state.range(0));
  ws.height = int(state.range(1));
  ws.offscreen = true;
  const auto window = eng::Window::Create(ws);
  if (!window) {
    state.SkipWithError("no offscreen GL window");
    return;
  }
  eng::GlRendererSettings settings;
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
    eng::WritePng("/tmp/tripile_showcase_" + std::to_string(ws.width) + "x" +
                      std::to_string(ws.height) + "_" + std::to_string(settings.msaaSamples) + "_" +
                      std::to_string(settings.shadowMapSize) + ".png",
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

}  // namespace

BENCHMARK_MAIN();
