// One display frame of the home screen inside the main frame: the frame's per-frame work (the notice marquee, the
// turning activity ring) and the painting of the whole stage.
// Goal: under 1 ms median per frame on one core.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZinitLoading.h"
#include "config/Zconfig.h"
#include "me/ZmeModel.h"
#include "runtime/render.h"
#include "support/test_runtime.h"

namespace {

// A logged-in player on the home screen, with a notice running through the notice bar.
struct HomeScreen {
  rt::test::TestRuntime rt;

  HomeScreen() {
    rt.stage.addChild(Zconfig::gameStage());
    Zconfig::realStage = &rt.stage;
    auto& me = ZmeModel::getInstance();
    me.lvMaxExp = 1200;
    me.energyMaxExp = 60;
    me.physicalMaxExp = 30;
    me.setLvExp(340);
    me.setEnergyExp(38);
    me.setPhysicalExp(22);
    me.setMoney(28000);
    me.setCash(150);
    me.setUserLevel(12);
    // The game background under the home screen, as the start-up loader leaves it.
    auto& bg = ZinitLoading::getInstance().gameBgBm;
    bg = std::make_shared<rt::Bitmap>(rt::Picture::solid(Zconfig::width, Zconfig::height, 0x18202A));
    bg->name = "gameBgBm";
    Zconfig::gameStage()->addChild(bg);
    auto& frame = ZMainUi2View::getInstance();
    frame.setNick("逍遥子");
    frame.show();
    ZHome2View::getInstance().show();
    ZHome2View::getInstance().setTroopHeroNum("5`3");
    frame.updateNotice({"0", "公告：<font color='#FF9900'>神兵</font>现世，今晚八点开启夺宝！"});
  }
  ~HomeScreen() {
    Zconfig::realStage = nullptr;
    Zconfig::gameStage()->removeFromParent();
  }

  /// Runs the clock on to the next display frame.
  void nextFrame() { rt.advance(1000 / rt.scheduler.framesPerSecond() + 1); }
};

// NOTE: the screens are singletons, so every benchmark here shares one home screen.
HomeScreen& home() {
  static HomeScreen* h = new HomeScreen();
  return *h;
}

void BM_HomeFrame(benchmark::State& state) {
  auto& h = home();
  rt::Renderer r;
  r.render(h.rt.stage);  // the first frame lays the texts out once
  for (auto _ : state) {
    h.nextFrame();
    r.render(h.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
}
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

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
