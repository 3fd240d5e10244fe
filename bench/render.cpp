// Painting a busy screen: 200 rectangles and 50 rich-text fields, one frame per iteration.
// Goal: under 1 ms median per frame on one core, text layouts cached.

#include <string>

#include "bench_game.h"
#include "runtime/display.h"
#include "runtime/render.h"

namespace {

struct BusyStage {
  rt::Stage stage;
  std::vector<std::shared_ptr<rt::TextField>> texts;

  BusyStage() {
    for (int i = 0; i < 200; ++i) {
      auto s = std::make_shared<rt::Shape>();
      s->graphics().beginFill(0x202830 + uint32_t(i) * 0x010101, 0.9);
      s->graphics().drawRect(0, 0, 120, 40);
      s->setPos((i % 5) * 128, (i / 5) * 24);
      stage.addChild(s);
    }
    for (int i = 0; i < 50; ++i) {
      auto t = std::make_shared<rt::TextField>();
      t->setSize(300, 30);
      t->setPos((i % 2) * 320, (i / 2) * 38);
      t->setFormat({.size = 20, .color = 0xF0F0F0});
      t->setHtmlText("第" + std::to_string(i) + "张卡 <font color='#FF9900'>攻击+" + std::to_string(i * 7) +
                     "</font> <font color=\"#00ff00\">真</font>");
      stage.addChild(t);
      texts.push_back(t);
    }
  }
};

void BM_RenderBusyStage(benchmark::State& state) {
  BusyStage s;
  rt::Renderer r;
  r.render(s.stage);  // the first frame lays the texts out once
  for (auto _ : state) {
    r.render(s.stage);
    benchmark::DoNotOptimize(r.image());
  }
}
BENCHMARK(BM_RenderBusyStage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same screen while one field changes its text every frame (a countdown).
void BM_RenderBusyStageOneTextChanging(benchmark::State& state) {
  BusyStage s;
  rt::Renderer r;
  r.render(s.stage);
  int n = 0;
  for (auto _ : state) {
    s.texts[0]->setHtmlText("剩余 <font color='#FF9900'>" + std::to_string(n++) + "</font> 秒");
    r.render(s.stage);
    benchmark::DoNotOptimize(r.image());
  }
}
BENCHMARK(BM_RenderBusyStageOneTextChanging)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zbench::run(argc, argv); }
