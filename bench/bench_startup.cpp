// Where the start-up to the first frame goes, phase by phase, as the window's run does it: the
// window and its GL context, the renderer, the session (made, and its loading screen built), the
// first frame (the loading screen) drawn and waited for, and the swap that shows it; then, for
// the record, the start-up steps the following frames run behind the loading screen (meshes,
// pools, the sound bank, the font atlas, the first level). The font and the sound bank are made
// once per process, so only a fresh process measures a cold start: run this binary once per
// sample. It opens a real window (under Xvfb when there is no display), as the game does; the
// window run's helper thread that makes the font and the sounds meanwhile is left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "game/scene/game_session.h"
#include "game/scene/presenter.h"

namespace {

using Clock = std::chrono::steady_clock;

class Phases {
 public:
  explicit Phases(benchmark::State& state) : state_(state), last_(Clock::now()), first_(last_) {}
  void Mark(const char* name) {
    const auto now = Clock::now();
    state_.counters[name] = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
  }
  void Total() {
    state_.counters["total_ms"] = std::chrono::duration<double, std::milli>(last_ - first_).count();
  }

 private:
  benchmark::State& state_;
  Clock::time_point last_;
  Clock::time_point first_;
};

void ColdStartPhases(benchmark::State& state) {
  for (auto _ : state) {
    Phases phases(state);
    // As the game's window run asks for it: the renderer multisamples on its own, if at all.
    eng::WindowSettings ws;
    ws.msaaSamples = 0;
    const auto window = eng::Window::Create(ws);
    if (!window) {
      state.SkipWithError("no window (no display? run under Xvfb)");
      return;
    }
    phases.Mark("window_ms");
    auto renderer = eng::GlRenderer::Create();
    if (!renderer) {
      state.SkipWithError("no renderer");
      return;
    }
    phases.Mark("renderer_ms");
    tripile::SessionConfig config;
    config.renderer = renderer.get();
    config.screen = window->Size();
    auto session = std::make_unique<tripile::GameSession>(config);
    session->BeginStart();
    tripile::Presenter presenter(*session, *renderer);
    phases.Mark("session_ms");
    presenter.Draw(window->DrawableSize());
    renderer->Finish();
    phases.Mark("first_draw_ms");
    window->Swap();
    phases.Mark("swap_ms");
    phases.Total();
    while (session->StartStep()) {
    }
    presenter.Draw(window->DrawableSize());
    renderer->Finish();
    phases.Mark("start_steps_ms");
    session.reset();
    renderer.reset();
  }
}
BENCHMARK(ColdStartPhases)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
