// One display frame of the world chat, beside one of the home screen in the same run: the chat list full of
// rich-text lines from other players, two banners flying across the stage, a new line posted every 45 frames
// (so two banners are always in the air and the list keeps restacking), and the painting of the whole stage.
// Goal: the chat frame's median no more than twice the home frame's (printed as "chat/home" at the end).

#include <string>

#include "ZChat2/ZChat2View.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMall2/ZMall2Model.h"
#include "bench_game.h"
#include "config/ZconfigGame.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// A line as players write them: a coloured name, some text, now and then a coloured word or a bold one.
std::string chatLine(int id) {
  static const char* names[] = {"阿飞", "林月如", "铁手", "李逍遥", "赵灵儿", "酒剑仙"};
  static const char* says[] = {
      "有人一起刷副本吗？", "今晚八点竞技场见", "出售<font color='#66CCFF'>青锋剑</font>，私聊",
      "<b>求带</b>第三章",  "夺宝被抢了三次……", "公会招人，活跃优先"};
  return std::to_string(id) + "`<font color='#FF9900'>" + names[id % 6] + "</font>：" + says[(id / 6) % 6] + " #" +
         std::to_string(id);
}

// A logged-in player inside the main frame, as the home benchmark sets it up, with trumpets to post with.
struct Game : zbench::Game {
  int nextLine = 1;

  Game() {
    showFrame(false);
    ZMall2Model::getInstance().setGoodNum(ZconfigGame::ZGOOD_TRUMPET_PROTOTYPE_ID, 5);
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
};

// NOTE: the screens are singletons, so both benchmarks share one game world and each shows its own screen.
Game& game() {
  static Game* g = new Game();
  return *g;
}

void BM_HomeFrame(benchmark::State& state) {
  auto& g = game();
  g.showHome();
  zbench::timeFrames(state, g);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChatFrame(benchmark::State& state) {
  auto& g = game();
  g.showChat();
  int frame = 0;
  // A line every 45 frames of a 90-frame flight keeps two banners in the air.
  zbench::timeFrames(state, g, [&] {
    if (++frame % 45 == 0) g.post();
  });
  state.counters["banners"] = double(ZChat2View::getInstance().bannersFlying().size());
  state.counters["lines"] = double(ZChat2View::getInstance().lines().size());
}
BENCHMARK(BM_ChatFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return zbench::run(argc, argv, {{"chat/home", "BM_ChatFrame", "BM_HomeFrame", "at most 2"}});
}
