// One display frame of the my-cards browser with 200 cards in the pool, and of the catalogue on its busiest tab,
// beside one frame of the home screen in the same run: the frame's per-frame work and the painting of the stage.
// Goal: each card screen's frame at most 1.5 times the home screen's.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZCard2/ZheroCardModel2.h"
#include "ZCardList2/ZCardList2Model.h"
#include "ZCardList2/ZCardList2View.h"
#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZHome2/ZHome2View.h"
#include "bench_game.h"
#include "common/Zcommon.h"
#include "data/ZcardListPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "support/pictures.h"

namespace {

std::string fixture(const std::string& file) {
  std::ifstream in(std::string(ZCLIENT_SOURCE_DIR) + "/tools/fixtures/assets2/prototype/" + file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A logged-in player with the fixture tables, 200 hero cards and a catalogue tab of 60 books, on the home screen.
struct CardScreens : zbench::Game {
  CardScreens() {
    (void)Zprototype::makeRecords("ZheroPrototype", fixture("heroPrototype.json"));
    (void)Zprototype::makeRecords("ZitemPrototype", fixture("itemPrototype.json"));
    (void)Zprototype::makeRecords("ZcardListPrototype", fixture("cardListPrototype.json"));
    // Every card picture is there, as it is on a device.
    for (const auto& [hid, hero] : ZheroPrototype::heroPrototypePool)
      rt.fetcher.files[Zcommon::getResourceUrl("hero", hero->heroImage)] = ztest::pngBytes(120, 120, 0xFF6A4C93);
    for (const auto& [id, item] : ZitemPrototype::pool)
      rt.fetcher.files[Zcommon::getResourceUrl("itemCardSmall", item->img)] = ztest::pngBytes(110, 110, 0xFF1982C4);
    rt.fetcher.autoDeliver = true;

    const int hids[] = {101, 102, 103, 201, 202};
    for (int id = 1; id <= 200; ++id) {
      const int hid = hids[id % 5];
      const int stars = int(ZheroPrototype::getHeroPrototype(uint32_t(hid))->heroStarLv);
      (void)ZheroCardModel2::getInstance().addHeroPoolArr(
          {std::to_string(hid), std::to_string(id), std::to_string(1 + id % (stars * 10)), "0", "100",
           std::to_string(stars), "普", "100", "150", "80", "120", "", ""});
    }
    std::vector<std::string> books{"0"};
    std::vector<int> itemIds;
    for (const auto& [id, item] : ZitemPrototype::pool) itemIds.push_back(id);
    for (int i = 0; i < 60; ++i)
      books.push_back(std::to_string(itemIds[std::size_t(i) % itemIds.size()]) + "`" + (i % 3 ? "1" : "0"));
    ZCardList2Model::getInstance().initCardListModel(1308, books);

    showFrame(false);
  }
};

// NOTE: the screens are singletons, so every benchmark here shares one world; each shows its own screen first.
CardScreens& world() {
  static CardScreens* w = new CardScreens();
  return *w;
}

void BM_HomeFrame(benchmark::State& state) {
  auto& w = world();
  ZHome2View::getInstance().show();
  zbench::timeFrames(state, w);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MyCardsFrame(benchmark::State& state) {
  auto& w = world();
  ZcardSelectNew2View::getInstance().show();
  zbench::timeFrames(state, w);
}
BENCHMARK(BM_MyCardsFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CatalogueBusiestTabFrame(benchmark::State& state) {
  auto& w = world();
  auto& screen = ZCardList2View::getInstance();
  screen.enterCardList();
  // The books' tab: its push above holds the most entries.
  for (const auto& tab : screen.titleViewArr)
    if (tab->titleModelOne->cardListPrototype->srvCode == 1308) tab->clickThis();
  zbench::timeFrames(state, w);
}
BENCHMARK(BM_CatalogueBusiestTabFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zbench::run(argc, argv); }
