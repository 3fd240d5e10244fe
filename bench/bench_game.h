#pragma once
// What the screen benchmarks share: a logged-in player on the game stage inside the main frame, the timing of
// display frames, and a main that prints ratios of the benchmarks' medians.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "runtime/render.h"
#include "support/test_runtime.h"

namespace zbench {

/// The test runtime with the game stage on it and a logged-in player: the player's figures, and the game
/// background under the screens as the start-up loader leaves it. The screens are singletons, so a program makes
/// one Game for all its benchmarks and each benchmark shows its own screen.
struct Game {
  rt::test::TestRuntime rt;

  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// The main frame with the player's nickname, the troop's seats and a notice running through the notice bar;
  /// with `home`, the home screen inside it.
  void showFrame(bool home = true);

  /// Runs the clock on by n display frames.
  void nextFrame(int n = 1) { rt.advance(int64_t(n) * (1000 / rt.scheduler.framesPerSecond() + 1)); }
};

/// Times one display frame an iteration: eachFrame(), the clock's step to the next frame, and the painting of the
/// whole stage. The first frame, before the timing, lays the texts out once.
template <typename EachFrame>
void timeFrames(benchmark::State& state, Game& game, EachFrame eachFrame) {
  rt::Renderer r;
  r.render(game.rt.stage);
  for (auto _ : state) {
    eachFrame();
    game.nextFrame();
    r.render(game.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
}

inline void timeFrames(benchmark::State& state, Game& game) {
  timeFrames(state, game, [] {});
}

/// A line printed after the run: the median of one benchmark over another's, with its goal.
struct Ratio {
  const char* label;  // "chat/home"
  const char* over;   // the function name of the benchmark above the line
  const char* under;  // and of the one below it
  const char* goal;   // "at most 2"
};

/// The benchmark program's main: headless Qt and audio, the benchmarks run with the console output, then one line
/// for each ratio whose benchmarks both ran.
int run(int argc, char** argv, std::initializer_list<Ratio> ratios = {});

}  // namespace zbench
