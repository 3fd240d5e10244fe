// One display frame of the home screen inside the main frame: the frame's per-frame work (the notice marquee, the
// turning activity ring) and the painting of the whole stage.
// Goal: under 1 ms median per frame on one core.

#include "bench_game.h"

namespace {

// A logged-in player on the home screen, with a notice running through the notice bar.
// NOTE: the screens are singletons, so every benchmark here shares one home screen.
zbench::Game& home() {
  static zbench::Game* g = [] {
    auto* game = new zbench::Game();
    game->showFrame();
    return game;
  }();
  return *g;
}

void BM_HomeFrame(benchmark::State& state) { zbench::timeFrames(state, home()); }
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The painting alone, with nothing moving.
void BM_HomePaintOnly(benchmark::State& state) {
  auto& h = home();
  rt::Renderer r;
  r.render(h.rt.stage);
  for (auto _ : state) {
    r.render(h.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
}
BENCHMARK(BM_HomePaintOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zbench::run(argc, argv); }
