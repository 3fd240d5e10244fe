// The message screen, the action dialog and the compose dialog: rows highest id first and a batch of 8 at a time,
// the tabs, the buttons of each message type and what each sends, the compose dialog's checks and its word mask,
// and messages that are hostile or broken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZHome2/ZHome2Controller.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMsg2/ZMsg2Model.h"
#include "ZMsg2/ZMsg2View.h"
#include "ZMsg2/ZchatSendMsgView.h"
#include "ZMsg2/Zmsg2Text.h"
#include "ZMsg2/ZmsgResponseView.h"
#include "common/ZTips.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"

namespace {

// One inbox record: sender, id, type, time, text, tab.
std::string record(int id, int type = 1, int tab = 3, const std::string& text = "消息") {
  return "77`" + std::to_string(id) + "`" + std::to_string(type) + "`0`" + text + "`" + std::to_string(tab);
}

class MsgScreen : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ZMainUi2View::getInstance().show();
    // Made now, the frame's screens have asked the server for their data.
    sent();
  }

  static ZMsg2Model& box() { return ZMsg2Model::getInstance(); }
  static ZMsg2View& screen() { return ZMsg2View::getInstance(); }
  static ZmsgResponseView& dialog() { return ZmsgResponseView::getInstance(); }
  static ZchatSendMsgView& compose() { return ZchatSendMsgView::getInstance(); }

  static void fill(const std::vector<std::string>& records) {
    std::vector<std::string> fields{"0"};
    fields.insert(fields.end(), records.begin(), records.end());
    box().initZMsg2Model(fields);
  }

  static std::vector<int> rowIds() {
    std::vector<int> ids;
    for (const auto& row : screen().rows()) ids.push_back(row->getMsgId());
    return ids;
  }

  // The full texts ("code|field|...") of the requests written since the last call.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

  // Opens the screen and taps the row of a message, which opens the action dialog.
  void openDialogOf(int msgId) {
    screen().show();
    auto* row = screen().getMsgOneView(msgId);
    ASSERT_NE(row, nullptr);
    tap(row->responseBtn());
    ASSERT_TRUE(dialog().view()->visible());
  }
};

TEST_F(MsgScreen, TheHomeButtonOpensTheScreenOnTheAllTab) {
  fill({record(3), record(9, 6, 4)});
  ZHome2View::getInstance().show();
  tap(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnMsg"));
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_TRUE(screen().frontUi()->visible());
  EXPECT_EQ(rowIds(), (std::vector<int>{9, 3}));
  EXPECT_TRUE(rt::child<rt::DisplayObject>(*screen().view(), "allMsgSelBtn").visible());
  EXPECT_FALSE(rt::child<rt::DisplayObject>(*screen().view(), "battleMsgSelBtn").visible());
  EXPECT_EQ(rt::child<rt::TextField>(*screen().view(), "titleSystem").text(), "系统");
  EXPECT_EQ(rt::child<rt::TextField>(*screen().getMsgOneView(9)->view(), "responsMsgBtnTxt").text(), "处理");
}

TEST_F(MsgScreen, RowsComeEightAtATimeHighestIdFirst) {
  std::vector<std::string> records;
  for (int id = 1; id <= 20; ++id) records.push_back(record(id));
  fill(records);
  screen().show();
  ASSERT_EQ(rowIds().size(), 8u);
  EXPECT_EQ(rowIds().front(), 20);
  EXPECT_EQ(rowIds().back(), 13);
  screen()._show();
  EXPECT_EQ(rowIds().size(), 16u);
  screen()._show();
  EXPECT_EQ(rowIds().size(), 20u);
  EXPECT_EQ(rowIds().back(), 1);
  screen()._show();
  EXPECT_EQ(rowIds().size(), 20u);
  // Each row stands one row height below the one before.
  EXPECT_DOUBLE_EQ(screen().rows()[5]->view()->y(), 5 * screen().rowHeight());
  EXPECT_GT(screen().rowHeight(), 0);

  // A new showing starts from the top again.
  screen().show();
  EXPECT_EQ(rowIds().size(), 8u);
}

TEST_F(MsgScreen, ATabListsItsMessagesAndIsKeptForTheNextShowing) {
  fill({record(1, 2, 2), record(2, 1, 3), record(3, 6, 4), record(4, 1, 3)});
  screen().show();
  press(rt::child<rt::DisplayObject>(*screen().view(), "frinedMsgNotSetBtn"));
  EXPECT_EQ(box().getMsgShowType(), Zconfig::MSG_FRIEND_SHOW_TYPE);
  EXPECT_EQ(rowIds(), (std::vector<int>{4, 2}));
  EXPECT_TRUE(rt::child<rt::DisplayObject>(*screen().view(), "friendMsgSelBtn").visible());
  EXPECT_FALSE(rt::child<rt::DisplayObject>(*screen().view(), "allMsgSelBtn").visible());

  screen().hide();
  screen().show();
  EXPECT_EQ(rowIds(), (std::vector<int>{4, 2}));
  press(rt::child<rt::DisplayObject>(*screen().view(), "systemMsgNotSelBtn"));
  EXPECT_EQ(rowIds(), (std::vector<int>{3}));
  press(rt::child<rt::DisplayObject>(*screen().view(), "battleMsgSelBtn"));
  EXPECT_EQ(rowIds(), (std::vector<int>{1}));
  press(rt::child<rt::DisplayObject>(*screen().view(), "allMsgNotSelBtn"));
  EXPECT_EQ(rowIds(), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(MsgScreen, EachTypeGetsItsButtons) {
  struct Case {
    int type;
    const char* left;  // nullptr: hidden
    const char* right;
  } cases[] = {
      {1, "回复", "关闭"},
      {5, "回复", "关闭"},
      {2, "反击", "关闭"},
      {3, "反击", "关闭"},
      {8, "反击", "关闭"},
      {9, "反击", "关闭"},
      {10, "反击", "关闭"},
      {12, "反击", "关闭"},
      {4, "同意", "拒绝"},
      {6, nullptr, "关闭"},
      {11, nullptr, "关闭"},
      // A removal from a friend list has nothing to answer; nor has a type this client does not know.
      {7, nullptr, "关闭"},
      {0, nullptr, "关闭"},
      {99, nullptr, "关闭"},
      // After a centred close, a message with two buttons shows the right one at its own place again.
      {1, "回复", "关闭"},
  };
  std::vector<std::string> records;
  for (int i = 0; i < int(std::size(cases)); ++i) records.push_back(record(i + 1, cases[i].type));
  fill(records);
  screen().show();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE("type " + std::to_string(cases[i].type));
    box().setResponseMsgId(i + 1);
    dialog().show();
    EXPECT_EQ(dialog().leftBtn().visible(), cases[i].left != nullptr);
    if (cases[i].left) {
      EXPECT_EQ(dialog().leftLabel(), cases[i].left);
    }
    EXPECT_EQ(dialog().rightLabel(), cases[i].right);
    EXPECT_DOUBLE_EQ(dialog().rightBtn().x(), cases[i].left ? dialog().rightBtnX() : dialog().centreX());
  }
  EXPECT_TRUE(sent().empty());
}

TEST_F(MsgScreen, AgreeRefuseAndBeatBackAnswerAtOnceAndGreyTheRow) {
  struct Case {
    int type;
    bool left;
    const char* request;
  } cases[] = {
      {4, true, "1204|42|1"},  // agree
      {4, false, "1204|42|"},  // refuse
      {2, true, "1204|42|"},   // beat back
      {12, true, "1204|42|"},  // beat back after a failed attack
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    fill({record(42, c.type), record(7)});
    openDialogOf(42);
    sent();
    press(c.left ? dialog().leftBtn() : dialog().rightBtn());
    EXPECT_EQ(sent(), std::vector<std::string>{c.request});
    EXPECT_FALSE(dialog().view()->visible());
    EXPECT_EQ(box().getMsg2OneMode(42), nullptr);
    auto* row = screen().getMsgOneView(42);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->view()->alpha(), 0.5);
    // The greyed row's button no longer opens the dialog.
    box().setResponseMsgId(7);
    tap(row->responseBtn());
    EXPECT_EQ(box().getResponseMsgId(), 7);
    EXPECT_FALSE(dialog().view()->visible());
    // The next showing drops it.
    screen().show();
    EXPECT_EQ(screen().getMsgOneView(42), nullptr);
  }
}

TEST_F(MsgScreen, CloseSendsNothingAndLeavesTheRowActive) {
  fill({record(5, 2)});
  for (bool closeBtn : {false, true}) {
    openDialogOf(5);
    sent();
    press(closeBtn ? dialog().closeBtn() : dialog().rightBtn());
    EXPECT_FALSE(dialog().view()->visible());
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(box().getMsg2OneMode(5), nullptr);
    EXPECT_DOUBLE_EQ(screen().getMsgOneView(5)->view()->alpha(), 1);
  }
}

TEST_F(MsgScreen, AReplyGoesThroughTheComposeDialog) {
  fill({record(8, 1, 3, "<font color='#FF9900'>阿飞</font>：在吗？"), record(3)});
  openDialogOf(8);
  EXPECT_EQ(dialog().msgText().plainText(), "阿飞：在吗？");
  press(dialog().leftBtn());
  EXPECT_FALSE(dialog().view()->visible());
  ASSERT_TRUE(compose().view()->visible());
  EXPECT_EQ(compose().title().text(), "发送消息");
  EXPECT_EQ(compose().msgInput().text(), "说点什么好呢。。。");
  EXPECT_EQ(compose().msgInput().textKind(), rt::TextKind::Input);
  // Not answered until the reply is sent.
  EXPECT_NE(box().getMsg2OneMode(8), nullptr);
  EXPECT_TRUE(sent().empty());

  compose().msgInput().typeText("在|的`，^马~上来");
  press(compose().sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1204|8|在的，马上来"});
  EXPECT_EQ(ZTips::getInstance().msg(), "消息已发送");
  EXPECT_FALSE(compose().view()->visible());
  EXPECT_EQ(box().getMsg2OneMode(8), nullptr);
  EXPECT_DOUBLE_EQ(screen().getMsgOneView(8)->view()->alpha(), 0.5);
}

TEST_F(MsgScreen, ComposeRefusesEmptyAndOverlongTexts) {
  auto& c = compose();
  c.setType(ZchatSendMsgView::SEND_MSG_TO_FRIEND);
  c.setPuid(4000000000u);
  c.show();
  // The prefilled text is sent as it stands.
  press(c.sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1105|4000000000|说点什么好呢。。。"});

  struct Case {
    std::string text;
    const char* tip;  // nullptr: sent
  } cases[] = {
      {"", "无字天书别人看不懂哦"},
      {std::string(30, 'a'), nullptr},
      {std::string(31, 'a'), "您的消息长度太长咯"},
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", nullptr},  // 30 characters
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一", "您的消息长度太长咯"},
      {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "您的消息长度太长咯"},  // 16 characters, 32 units
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    c.show();
    c.msgInput().typeText(k.text);
    ZTips::getInstance().setMsg("");
    press(c.sendBtn());
    if (k.tip) {
      EXPECT_TRUE(sent().empty());
      EXPECT_EQ(ZTips::getInstance().msg(), k.tip);
      EXPECT_TRUE(c.view()->visible());
    } else {
      EXPECT_EQ(sent(), std::vector<std::string>{"1105|4000000000|" + k.text});
      EXPECT_FALSE(c.view()->visible());
    }
  }

  // The friend request mode: its own title, text and request; closing sends nothing.
  c.setType(ZchatSendMsgView::ADD_FRIEND_MSG);
  c.setPuid(12);
  c.show();
  EXPECT_EQ(c.title().text(), "好友邀请");
  press(c.closeBtn());
  EXPECT_FALSE(c.view()->visible());
  EXPECT_TRUE(sent().empty());
  c.show();
  press(c.sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1103|12|出于对你的仰慕之情，想加你为好朋友！"});
}

TEST_F(MsgScreen, ListedWordsAreMaskedAsThePlayerTypes) {
  ASSERT_EQ(Zprototype::makeRecords("ZdirtyWordListPrototype", R"([{"id": 1, "word": "外挂"}])"), 1);
  auto& c = compose();
  c.setType(ZchatSendMsgView::RESPONSE_MSG);
  c.show();
  c.msgInput().typeText("卖外");
  EXPECT_EQ(c.msgInput().text(), "卖外");
  c.msgInput().typeText("卖外挂，买外挂");
  EXPECT_EQ(c.msgInput().text(), "卖***，买***");
}

TEST_F(MsgScreen, HostileMessagesAreShownSafely) {
  const std::string huge(10000, 'x');
  fill({record(1, 1, 3, "<font size='200' color='#FF0000'>大</font><font size=\"+40\">涨</font>"),
        record(2, 1, 3, "<img src='http://evil/x.png'><a href='x'>点我</a>"),
        record(3, 1, 3, "<font color='#FF0000'>未闭合"), record(4, 1, 3, "<b>" + huge + "</b>"), record(5, 1, 3, ""),
        "garbage-without-fields"});
  screen().show();
  ASSERT_EQ(screen().rows().size(), 6u);

  const auto& big = screen().getMsgOneView(1)->msgText();
  EXPECT_TRUE(big.isHtml());
  EXPECT_EQ(big.htmlText(), "<font size='28' color='#FF0000'>大</font><font size=\"+4\">涨</font>");

  // Markup outside the subset, or broken, shows as plain text: nothing is fetched or linked.
  EXPECT_EQ(screen().getMsgOneView(2)->msgText().plainText(), "<img src='http://evil/x.png'><a href='x'>点我</a>");
  EXPECT_EQ(screen().getMsgOneView(3)->msgText().plainText(), "<font color='#FF0000'>未闭合");

  // A very long message shows the start of its text, without its markup.
  const auto& longOne = screen().getMsgOneView(4)->msgText();
  EXPECT_EQ(longOne.text(), std::string(Zmsg2Text::MAX_PLAIN_CHARS, 'x') + "…");

  // The record without fields reads as message 0 of no known type: close alone.
  box().setResponseMsgId(0);
  dialog().show();
  EXPECT_TRUE(dialog().view()->visible());
  EXPECT_FALSE(dialog().leftBtn().visible());
  EXPECT_EQ(dialog().rightLabel(), "关闭");
}

TEST(MsgText, FontSizesAreCappedAndTheRestLeftAsItIs) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "plain"},
      {"<font size=12>a</font>", "<font size=12>a</font>"},
      {"<FONT COLOR='#fff' SIZE = \"96\">a</FONT>", "<FONT COLOR='#fff' SIZE = \"28\">a</FONT>"},
      {"<font size=+2>a</font><font size=-30>b</font>", "<font size=+2>a</font><font size=-30>b</font>"},
      {"<font size=+9>a</font>", "<font size=+4>a</font>"},
      {"size=99 <b>size=99</b>", "size=99 <b>size=99</b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Zmsg2Text::capFontSizes(c.in), c.out) << c.in;
  EXPECT_EQ(Zmsg2Text::utf16Length("a一😀"), 4u);
}

}  // namespace
