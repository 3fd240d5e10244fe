// The fight playback's busiest frame beside the home screen's frame, in the same run: the simple movie with both
// halves sliding and "VS" fading in above the fight's background, the screens moved off the stage, against the
// home screen inside the main frame. Goal: the fight frame takes no more than twice the home frame.

#include "ZBattle2/ZBattle2View.h"
#include "ZSettings2/ZSettings2View.h"
#include "bench_game.h"
#include "common/Zcommon.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/pictures.h"

namespace {

struct Scene : zbench::Game {
  Scene() {
    showFrame();
    // The movie's pictures, at the size the game ships them.
    rt.fetcher.files[Zcommon::getResourceUrl("battle", "left.png")] = ztest::pngBytes(640, 960, 0xEB3F7FBF);
    rt.fetcher.files[Zcommon::getResourceUrl("battle", "right.png")] = ztest::pngBytes(640, 960, 0xEBC0502F);
    rt.fetcher.files[Zcommon::getResourceUrl("battle", "vs.png")] = ztest::pngBytes(200, 200, 0xFFFF9900);
  }

  /// The fight's troops arrive: the movie starts and its pictures come in; the clock goes on to the moment when
  /// the halves slide and "VS" fades in above them.
  void startFight() {
    ZSettings2View::getInstance().openBattleMovie();
    ZsockBusiness::handleMsg(
        "5004|0|0`逍遥子`12`900`0`101^300^普^0^0`102^280^真^1^0`103^250^普^0^0|"
        "0`敌`11`700`0`201^260^普^0^1`202^240^普^0^0`203^230^普^0^0");
    for (int i = 0; i < 10 && rt.fetcher.deliver() > 0; ++i) {
    }
    rt.advance(ZBattle2View::VS_DELAY_MS + 5);
  }
};

// NOTE: the screens are singletons, so both benchmarks share one scene, the home frame measured first.
Scene& scene() {
  static Scene* s = new Scene();
  return *s;
}

void BM_HomeFrame(benchmark::State& state) { zbench::timeFrames(state, scene()); }
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each iteration starts the movie again at the moment every picture moves (the start is outside the timing),
// then times one frame: the clock step that moves the halves and the fade, and the painting.
void BM_FightBusiestFrame(benchmark::State& state) {
  auto& s = scene();
  rt::Renderer r;
  for (auto _ : state) {
    state.PauseTiming();
    s.startFight();
    r.render(s.rt.stage);
    state.ResumeTiming();
    s.nextFrame();
    r.render(s.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
  state.counters["actors"] = double(ZBattle2View::getInstance().actors().size());
}
BENCHMARK(BM_FightBusiestFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zbench::run(argc, argv); }
