// The world chat: entering and leaving the room, the list between its two limits, one line view and one banner
// for each posted line, the trumpet count, sending, and lines that are hostile, broken, huge or very many.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZChat2/ZChat2Model.h"
#include "ZChat2/ZChat2View.h"
#include "ZChat2/ZchatTextfield.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZMall2/ZMall2Model.h"
#include "ZMsg2/Zmsg2Text.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

class Chat : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
    sent();
  }

  static ZChat2Model& room() { return ZChat2Model::getInstance(); }
  static ZChat2View& screen() { return ZChat2View::getInstance(); }

  // The room's answer to an entry, with lines 1..n.
  static void enter(int n, const std::string& text = "<font color='#FF9900'>阿飞</font>：大家好") {
    std::string msg = "1400|0";
    for (int id = 1; id <= n; ++id) msg += "|" + std::to_string(id) + "`" + text;
    ZsockBusiness::handleMsg(msg);
  }
  static void post(int id, const std::string& text) {
    ZsockBusiness::handleMsg("1402|0|" + std::to_string(id) + "`" + text);
  }

  static std::vector<double> lineTops() {
    std::vector<double> tops;
    for (const auto& line : screen().lines()) tops.push_back(line->view()->y());
    return tops;
  }

  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }
};

TEST_F(Chat, TheChatButtonEntersTheRoomAndTheAnswerOpensTheScreen) {
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnChat"));
  EXPECT_EQ(sent(), std::vector<std::string>{"1400"});
  EXPECT_FALSE(screen().view()->visible());

  ZsockBusiness::handleMsg("1400|0|2`第二|1`第一`尾巴|9`<b>第九</b>");
  ASSERT_TRUE(screen().view()->visible());
  EXPECT_TRUE(screen().frontUi()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_TRUE(room().isInChat);
  // Showing the chat does not leave the room.
  EXPECT_TRUE(sent().empty());
  // By ascending id; the text ends at a second backtick.
  std::vector<std::string> texts;
  for (const auto& line : screen().lines()) texts.push_back(line->chatText().plainText());
  EXPECT_EQ(texts, (std::vector<std::string>{"第一", "第二", "第九"}));
  EXPECT_DOUBLE_EQ(screen().lines()[0]->view()->x(), ZchatTextfield::LINE_X);
  EXPECT_DOUBLE_EQ(screen().lines()[0]->view()->y(), screen().minY());
  EXPECT_FALSE(rt::child<rt::DisplayObject>(*screen().view(), "unionChatBtn").visible());

  // The input of the visit: one line of white text of 40, at the layout's point.
  auto* input = screen().input();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->textKind(), rt::TextKind::Input);
  EXPECT_FALSE(input->multiline());
  EXPECT_EQ(input->format().size, 40);
  EXPECT_EQ(input->format().color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(input->x(), 26.75);
  EXPECT_DOUBLE_EQ(input->y(), 779.5);
  EXPECT_DOUBLE_EQ(input->boxWidth(), 415.9);
}

TEST_F(Chat, FortyLinesFillTheListDownwardThenEachNewOnePushesTheOldestOut) {
  enter(40);
  const auto& lines = screen().lines();
  ASSERT_FALSE(lines.empty());
  const double h = lines.front()->height();
  ASSERT_GT(h, 0);
  EXPECT_DOUBLE_EQ(screen().minY(), 143.85);
  EXPECT_DOUBLE_EQ(screen().maxY(), 657.4);
  // The newest line's top stands at the lower limit and every older one directly above it.
  EXPECT_DOUBLE_EQ(lines.back()->view()->y(), 657.4);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_DOUBLE_EQ(lines[i]->view()->y() - lines[i - 1]->view()->y(), h);
  EXPECT_GE(lines.front()->view()->y(), screen().minY());
  const std::size_t full = lines.size();
  EXPECT_EQ(full, std::size_t((657.4 - 143.85) / h));
  EXPECT_EQ(lines.back()->chatText().plainText(), "阿飞：大家好");

  const auto tops = lineTops();
  post(41, "新的一行");
  EXPECT_EQ(lines.size(), full);
  EXPECT_EQ(lineTops(), tops);
  EXPECT_EQ(lines.back()->chatText().plainText(), "新的一行");
}

TEST_F(Chat, EachPostAddsOneLineAndOneBannerThatCrossesTheStageInThreeSeconds) {
  enter(0);
  post(1, "你好");
  ASSERT_EQ(screen().lines().size(), 1u);
  ASSERT_EQ(screen().bannersFlying().size(), 1u);
  const auto banner = screen().bannersFlying().front();
  EXPECT_EQ(banner->parent(), &rt.stage);
  EXPECT_EQ(rt.stage.getChildIndex(banner.get()), rt.stage.numChildren() - 1);
  EXPECT_DOUBLE_EQ(banner->x(), Zconfig::width);
  EXPECT_EQ(banner->format().size, 46);
  EXPECT_GE(banner->y(), 0);
  EXPECT_LE(banner->y() + banner->height(), Zconfig::height - ZMainUi2View::getInstance().moduleMenu.view->height());
  ASSERT_EQ(banner->filters().size(), 1u);

  rt.advance(1500);
  EXPECT_LT(banner->x(), Zconfig::width);
  EXPECT_GT(banner->x(), -banner->width());
  rt.advance(1600);
  EXPECT_DOUBLE_EQ(banner->x(), -banner->width());
  EXPECT_EQ(banner->parent(), nullptr);
  EXPECT_TRUE(screen().bannersFlying().empty());
  ASSERT_EQ(screen().bannerPool().size(), 1u);

  // The next line takes the landed banner; lines come also while the screen is hidden.
  screen().hide();
  post(2, "再见");
  EXPECT_EQ(screen().bannersFlying().front(), banner);
  EXPECT_EQ(banner->plainText(), "再见");
  EXPECT_EQ(screen().lines().size(), 2u);
  EXPECT_EQ(room().getMsgPool().size(), 2u);

  // A failed post adds nothing.
  ZsockBusiness::handleMsg("1402|-15003");
  EXPECT_EQ(screen().lines().size(), 2u);
  EXPECT_EQ(screen().bannersFlying().size(), 1u);
}

TEST_F(Chat, SendingStripsTheSeparatorsAndMasksListedWords) {
  ASSERT_EQ(Zprototype::makeRecords("ZdirtyWordListPrototype", R"([{"id": 1, "word": "外挂"}])"), 1);
  enter(0);
  const int effects = int(rt.sound.history().size());
  screen().input()->typeText("卖外挂|有~人^要`吗");
  press(screen().sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1402|卖***有人要吗"});
  EXPECT_EQ(screen().input()->text(), "");
  // An empty line goes too: the server refuses it. The send button plays no sound.
  press(screen().sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1402|"});
  EXPECT_EQ(int(rt.sound.history().size()), effects);
  // Nothing shows until the server posts the line back.
  EXPECT_TRUE(screen().lines().empty());
}

TEST_F(Chat, TheTrumpetCountFollowsEveryChangeAlsoWhileHidden) {
  auto& goods = ZMall2Model::getInstance();
  goods.setGoodNum(ZconfigGame::ZGOOD_TRUMPET_PROTOTYPE_ID, 3);
  enter(0);
  EXPECT_EQ(screen().txtLessTrumpet().plainText(), "剩余喇叭数：3");
  EXPECT_NE(screen().txtLessTrumpet().htmlText().find("#FF9900"), std::string::npos);
  screen().hide();
  goods.setGoodNum(ZconfigGame::ZGOOD_TRUMPET_PROTOTYPE_ID, 0);
  EXPECT_EQ(screen().txtLessTrumpet().plainText(), "剩余喇叭数：0");
}

TEST_F(Chat, LeavingByAnyFullScreenSendsTheExitOnce) {
  enter(2);
  press(screen().backBtn());
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
  EXPECT_FALSE(screen().view()->visible());
  EXPECT_EQ(screen().input(), nullptr);
  EXPECT_EQ(sent(), std::vector<std::string>{"1401"});
  ZMainUi2Controller::getInstance().clkHomeBtn();
  EXPECT_TRUE(sent().empty());

  // Through the module menu as well, once; the lines of the visit stay on the hidden screen.
  enter(2);
  ZMainUi2Controller::getInstance().clkQuestBtn();
  ZMainUi2Controller::getInstance().clkHomeBtn();
  const auto requests = sent();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "1401"), 1);
  EXPECT_FALSE(room().isInChat);
  EXPECT_EQ(screen().lines().size(), 2u);
}

TEST_F(Chat, TheMallButtonOverTheChatTakesTheMallsOwnWayIn) {
  // The module menu stays above the chat screen; its mall button opens the mall through the mall's hub, whose
  // screen leaves the room as every full screen does.
  int shown = 0;
  auto listening = ZMall2Controller::getInstance().on(ZcustomEvent::SHOW, [&](rt::Event&) { ++shown; });
  enter(2);
  tap(*ZMainUi2View::getInstance().moduleMenu.btnMall);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.mall);
}

TEST_F(Chat, OnIosTheSendButtonWaitsWhileTheKeyboardIsUp) {
  Zconfig::osId = Zconfig::osList.ios91;
  enter(0);
  auto* input = screen().input();
  ASSERT_NE(input, nullptr);
  rt.stage.setFocus(input);
  EXPECT_FALSE(screen().sendBtn().mouseEnabled);
  EXPECT_FALSE(screen().sendBtn().filters().empty());
  rt.stage.setFocus(nullptr);
  EXPECT_TRUE(screen().sendBtn().mouseEnabled);
  rt.stage.setFocus(input);
  screen().hide();
  EXPECT_TRUE(screen().sendBtn().mouseEnabled);
  Zconfig::osId = Zconfig::osList.android91;

  // Elsewhere the focus changes nothing.
  enter(0);
  rt.stage.setFocus(screen().input());
  EXPECT_TRUE(screen().sendBtn().mouseEnabled);
}

TEST_F(Chat, HostileLinesAreShownSafelyOnOneLine) {
  const std::string huge(10000, 'x');
  struct Case {
    const char* what;
    std::string line;
    std::string plain;  // what the line reads; empty: not checked
  } cases[] = {
      {"sizes capped", "<font size='200' color='#FF0000'>大</font><font size='+40'>涨</font>", "大涨"},
      {"pictures and links stay text", "<img src='http://evil/x.png'><a href='x'>点我</a>",
       "<img src='http://evil/x.png'><a href='x'>点我</a>"},
      {"broken markup stays text", "<font color='#FF0000'>未闭合", "<font color='#FF0000'>未闭合"},
      {"breaks become spaces", "一<br>二<br/><br>三\n四<p>五</p>", ""},
      {"separators of Unicode too", "一\xE2\x80\xA8二\xE2\x80\xA9三", "一 二 三"},
      {"10000 bytes", "<b>" + huge + "</b>", std::string(Zmsg2Text::MAX_PLAIN_CHARS, 'x') + "…"},
      {"10000 bytes of breaks",
       [] {
         std::string s;
         for (int i = 0; i < 2000; ++i) s += "<br>";
         return s;
       }(),
       ""},
      {"empty", "", ""},
  };
  enter(0);
  const double oneLine = [] {
    ZchatTextfield probe;
    probe.setText("一");
    return probe.height();
  }();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    post(1, c.line);
    const auto& line = *screen().lines().back();
    EXPECT_EQ(line.chatText().numLines(), 1);
    if (!c.plain.empty()) {
      EXPECT_EQ(line.chatText().plainText(), c.plain);
    }
    EXPECT_LE(line.chatText().width(), ZchatTextfield::MAX_LINE_WIDTH);
    EXPECT_LE(line.height(), 2 * oneLine);
    const auto& banner = *screen().bannersFlying().back();
    EXPECT_EQ(banner.numLines(), 1);
    EXPECT_LE(banner.width(), ZChat2View::MAX_BANNER_WIDTH);
    EXPECT_LE(banner.height(), 2 * 46 + 20);
    rt.advance(ZChat2View::BANNER_MS + 100);
  }
  // The capped sizes reach the field; a break in a line within the subset keeps its colours.
  post(2, "<font size='200'>大</font>");
  EXPECT_EQ(screen().lines().back()->chatText().htmlText(), "<font size='28'>大</font>");
  post(3, "<font color='#FF9900'>林月如</font>：你好<BR />再见");
  const auto& kept = screen().lines().back()->chatText();
  EXPECT_EQ(kept.plainText(), "林月如：你好 再见");
  EXPECT_NE(kept.htmlText().find("#FF9900"), std::string::npos);
  // Lines without their parts: an empty push is skipped, a bad id reads as 0.
  const std::size_t before = room().getMsgPool().size();
  ZsockBusiness::handleMsg("1402|0");
  EXPECT_EQ(room().getMsgPool().size(), before);
  ZsockBusiness::handleMsg("1402|0|abc");
  EXPECT_EQ(room().getMsgPool().count(0), 1u);
}

TEST_F(Chat, AHundredThousandLinesKeepTheListTheModelAndTheBannersBounded) {
  enter(0);
  auto counts = [&] {
    return std::vector<std::size_t>{screen().lines().size(), room().getMsgPool().size(),
                                    screen().bannersFlying().size() + screen().bannerPool().size(),
                                    std::size_t(rt.stage.numChildren()), std::size_t(screen().view()->numChildren())};
  };
  std::vector<std::size_t> atStart;
  for (int id = 1; id <= 100000; ++id) {
    post(id, "<font color='#FF9900'>玩家" + std::to_string(id % 97) + "</font>：第" + std::to_string(id) + "行");
    if (id % 500 == 0) rt.advance(ZChat2View::BANNER_MS + 100);
    if (id == 2000) atStart = counts();
  }
  EXPECT_EQ(counts(), atStart);
  EXPECT_EQ(room().getMsgPool().size(), ZChat2Model::MAX_LINES);
  EXPECT_EQ(room().getMsgPool().begin()->first, 100000 - int(ZChat2Model::MAX_LINES) + 1);
  EXPECT_LE(screen().bannersFlying().size(), ZChat2View::MAX_BANNERS_FLYING);
  EXPECT_EQ(screen().lines().back()->chatText().plainText(), "玩家90：第100000行");

  // Showing the screen again lists the newest lines the model keeps, as many as fit.
  const std::size_t fit = screen().lines().size();
  screen().show();
  EXPECT_EQ(screen().lines().size(), fit);
  EXPECT_EQ(screen().lines().back()->chatText().plainText(), "玩家90：第100000行");
}

}  // namespace
