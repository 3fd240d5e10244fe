/*
 * Sets up the world that the screen benchmarks paint, and runs them while noting their medians.
 * The constructor hangs the shared game stage on the runtime's stage and fills the player model,
 * showFrame() opens the views on it, and run() divides the medians that Reporter collected.
 */
#include "bench_game.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZinitLoading.h"
#include "config/Zconfig.h"
#include "me/ZmeModel.h"

namespace zbench {

Game::Game() {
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
}

Game::~Game() {
  // rt is destroyed only after this body, so the shared pointer is cleared and the game stage
  // detached while rt.stage still exists.
  Zconfig::realStage = nullptr;
  Zconfig::gameStage()->removeFromParent();
}

void Game::showFrame(bool home) {
  auto& frame = ZMainUi2View::getInstance();
  frame.setNick("逍遥子");
  frame.show();
  if (home) ZHome2View::getInstance().show();
  ZHome2View::getInstance().setTroopHeroNum("5`3");
  frame.updateNotice({"0", "公告：<font color='#FF9900'>神兵</font>现世，今晚八点开启夺宝！"});
}

namespace {

// Keeps the console output and notes the median of each benchmark, for the ratios printed at the end.
class Reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Medians are reported only for repeated benchmarks. The key is the bare function name, so
      // runs of one function with different arguments overwrite each other. The time is in the
      // benchmark's own unit, so both sides of a ratio need the same one.
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int run(int argc, char** argv, std::initializer_list<Ratio> ratios) {
  // Set before the application object is built, because Qt picks its platform plugin there.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize() has removed the flags it knows, so whatever is left is an error.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Ratio& ratio : ratios) {
    auto over = reporter.medians.find(ratio.over);
    auto under = reporter.medians.find(ratio.under);
    // A filter may have left either benchmark out, and a zero median can't be divided by. Medians
    // of 3 and 2 print 1.50.
    if (over != reporter.medians.end() && under != reporter.medians.end() && under->second > 0)
      std::printf("%s: %.2f (goal: %s)\n", ratio.label, over->second / under->second, ratio.goal);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace zbench
