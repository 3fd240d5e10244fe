// One display frame of the my-cards browser with 200 cards in the pool, and of the catalogue on its busiest tab,
// beside one frame of the home screen in the same run: the frame's per-frame work and the painting of the stage.
// Goal: each card screen's frame at most 1.5 times the home screen's.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZheroCardModel2.h"
#include "ZCardList2/ZCardList2Model.h"
#include "ZCardList2/ZCardList2View.h"
#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZinitLoading.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/ZcardListPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "me/ZmeModel.h"
#include "runtime/render.h"
#include "support/pictures.h"
#include "support/test_runtime.h"

namespace {

std::string fixture(const std::string& file) {
  std::ifstream in(std::string(ZCLIENT_SOURCE_DIR) + "/tools/fixtures/assets2/prototype/" + file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A logged-in player with the fixture tables, 200 hero cards and a catalogue tab of 60 books, on the home screen.
struct CardScreens {
  rt::test::TestRuntime rt;

  CardScreens() {
    rt.stage.addChild(Zconfig::gameStage());
    Zconfig::realStage = &rt.stage;
    (void)Zprototype::makeRecords("ZheroPrototype", fixture("heroPrototype.json"));
    (void)Zprototype::makeRecords("ZitemPrototype", fixture("itemPrototype.json"));
    (void)Zprototype::makeRecords("ZcardListPrototype", fixture("cardListPrototype.json"));
    // Every card picture is there, as it is on a device.
    for (const auto& [hid, hero] : ZheroPrototype::heroPrototypePool)
      rt.fetcher.files[Zcommon::getResourceUrl("hero", hero->heroImage)] = ztest::pngBytes(120, 120, 0xFF6A4C93);
    for (const auto& [id, item] : ZitemPrototype::pool)
      rt.fetcher.files[Zcommon::getResourceUrl("itemCardSmall", item->img)] = ztest::pngBytes(110, 110, 0xFF1982C4);
    rt.fetcher.autoDeliver = true;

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

    const int hids[] = {101, 102, 103, 201, 202};
    for (int id = 1; id <= 200; ++id) {
      const int hid = hids[id % 5];
      const int stars = int(ZheroPrototype::getHeroPrototype(uint32_t(hid))->heroStarLv);
      (void)ZheroCardModel2::getInstance().addHeroPoolArr({std::to_string(hid), std::to_string(id),
                                                            std::to_string(1 + id % (stars * 10)), "0", "100",
                                                            std::to_string(stars), "普", "100", "150", "80",
                                                            "120", "", ""});
    }
    std::vector<std::string> books{"0"};
    std::vector<int> itemIds;
    for (const auto& [id, item] : ZitemPrototype::pool) itemIds.push_back(id);
    for (int i = 0; i < 60; ++i) books.push_back(std::to_string(itemIds[std::size_t(i) % itemIds.size()]) + "`" + (i % 3 ? "1" : "0"));
    ZCardList2Model::getInstance().initCardListModel(1308, books);

    auto& frame = ZMainUi2View::getInstance();
    frame.setNick("逍遥子");
    frame.show();
    frame.updateNotice({"0", "公告：<font color='#FF9900'>神兵</font>现世，今晚八点开启夺宝！"});
  }
  ~CardScreens() {
    Zconfig::realStage = nullptr;
    Zconfig::gameStage()->removeFromParent();
  }

  /// Runs the clock on to the next display frame.
  void nextFrame() { rt.advance(1000 / rt.scheduler.framesPerSecond() + 1); }
};

// NOTE: the screens are singletons, so every benchmark here shares one world; each shows its own screen first.
CardScreens& world() {
  static CardScreens* w = new CardScreens();
  return *w;
}

void frames(benchmark::State& state, rt::Renderer& r) {
  auto& w = world();
  r.render(w.rt.stage);  // the first frame lays the texts out once
  for (auto _ : state) {
    w.nextFrame();
    r.render(w.rt.stage);
    benchmark::DoNotOptimize(r.image());
  }
}

void BM_HomeFrame(benchmark::State& state) {
  world();
  ZHome2View::getInstance().show();
  ZHome2View::getInstance().setTroopHeroNum("5`3");
  rt::Renderer r;
  frames(state, r);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MyCardsFrame(benchmark::State& state) {
  world();
  ZcardSelectNew2View::getInstance().show();
  rt::Renderer r;
  frames(state, r);
}
BENCHMARK(BM_MyCardsFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CatalogueBusiestTabFrame(benchmark::State& state) {
  world();
  auto& screen = ZCardList2View::getInstance();
  screen.enterCardList();
  // The books' tab: its push above holds the most entries.
  for (const auto& tab : screen.titleViewArr)
    if (tab->titleModelOne->cardListPrototype->srvCode == 1308) tab->clickThis();
  rt::Renderer r;
  frames(state, r);
}
BENCHMARK(BM_CatalogueBusiestTabFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
