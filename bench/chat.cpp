// One display frame of the world chat, beside one of the home screen in the same run: the chat list full of
// rich-text lines from other players, two banners flying across the stage, a new line posted every 45 frames
// (so two banners are always in the air and the list keeps restacking), and the painting of the whole stage.
// Goal: the chat frame's median no more than twice the home frame's (printed as "chat/home" at the end).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZChat2/ZChat2Controller.h"
#include "ZChat2/ZChat2View.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Model.h"
#include "ZinitLoading.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "me/ZmeModel.h"
#include "runtime/render.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"

namespace {

// A line as players write them: a coloured name, some text, now and then a coloured word or a bold one.
std::string chatLine(int id) {
  static const char* names[] = {"阿飞", "林月如", "铁手", "李逍遥", "赵灵儿", "酒剑仙"};
  static const char* says[] = {"有人一起刷副本吗？", "今晚八点竞技场见", "出售<font color='#66CCFF'>青锋剑</font>，私聊",
                               "<b>求带</b>第三章", "夺宝被抢了三次……", "公会招人，活跃优先"};
  return std::to_string(id) + "`<font color='#FF9900'>" + names[id % 6] + "</font>：" + says[(id / 6) % 6] + " #" +
         std::to_string(id);
}

// A logged-in player inside the main frame, as the home benchmark sets it up.
struct Game {
  rt::test::TestRuntime rt;
  int nextLine = 1;

  Game() {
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
    auto& bg = ZinitLoading::getInstance().gameBgBm;
    bg = std::make_shared<rt::Bitmap>(rt::Picture::solid(Zconfig::width, Zconfig::height, 0x18202A));
    bg->name = "gameBgBm";
    Zconfig::gameStage()->addChild(bg);
    auto& frame = ZMainUi2View::getInstance();
    frame.setNick("逍遥子");
    frame.show();
    ZHome2View::getInstance().setTroopHeroNum("5`3");
    frame.updateNotice({"0", "公告：<font color='#FF9900'>神兵</font>现世，今晚八点开启夺宝！"});
    ZMall2Model::getInstance().setGoodNum(ZconfigGame::ZGOOD_TRUMPET_PROTOTYPE_ID, 5);
  }
  ~Game() {
    Zconfig::realStage = nullptr;
    Zconfig::gameStage()->removeFromParent();
  }

  void showHome() {
    ZMainUi2Controller::getInstance().clkHomeBtn();
    rt.advance(ZChat2View::BANNER_MS + 100);  // no banner of the chat left flying
  }

  // Enters the room with more lines than the list holds, then posts two so that two banners fly.
  void showChat() {
    std::string enter = "1400|0";
    for (int i = 0; i < 40; ++i) enter += "|" + chatLine(nextLine++);
    ZsockBusiness::handleMsg(enter);
    post();
    nextFrame(45);
    post();
  }

  void post() { ZsockBusiness::handleMsg("1402|0|" + chatLine(nextLine++)); }

  /// Runs the clock on by n display frames.
  void nextFrame(int n = 1) { rt.advance(int64_t(n) * (1000 / rt.scheduler.framesPerSecond() + 1)); }
};

// NOTE: the screens are singletons, so both benchmarks share one game world and each shows its own screen.
Game& game() {
  static Game* g = new Game();
  return *g;
}

std::map<std::string, double> medians;

void BM_HomeFrame(benchmark::State& state) {
  auto& g = game();
  g.showHome();
  rt::Renderer r;
  r.render(g.rt.stage);  // the first frame lays the texts out once
  for (auto _ : state) {
    g.nextFrame();
    r.render(g.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChatFrame(benchmark::State& state) {
  auto& g = game();
  g.showChat();
  rt::Renderer r;
  r.render(g.rt.stage);
  int frame = 0;
  for (auto _ : state) {
    // A line every 45 frames of a 90-frame flight keeps two banners in the air.
    if (++frame % 45 == 0) g.post();
    g.nextFrame();
    r.render(g.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
  state.counters["banners"] = double(ZChat2View::getInstance().bannersFlying().size());
  state.counters["lines"] = double(ZChat2View::getInstance().lines().size());
}
BENCHMARK(BM_ChatFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the console output and notes the median of each benchmark, for the ratio printed at the end.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (medians.count("BM_HomeFrame") && medians.count("BM_ChatFrame") && medians["BM_HomeFrame"] > 0) {
    std::printf("chat/home: %.2f (goal: at most 2)\n", medians["BM_ChatFrame"] / medians["BM_HomeFrame"]);
  }
  benchmark::Shutdown();
  return 0;
}
