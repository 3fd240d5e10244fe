// The message box: the box push (good, short and bad records), the tab lists and their order, the time text,
// answering (the message being answered, a message leaving the box) and the unread badge on the home screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZHome2/ZHome2Controller.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMsg2/ZMsg2Controller.h"
#include "ZMsg2/ZMsg2Model.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "mainui/mainui_fixture.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

using Fields = std::vector<std::string>;

// One inbox record: sender, id, type, time, text, tab.
std::string record(int id, int tab, const std::string& text = "t", uint32_t expire = 0, int type = 1) {
  return "77`" + std::to_string(id) + "`" + std::to_string(type) + "`" + std::to_string(expire) + "`" + text + "`" +
         std::to_string(tab);
}

std::vector<int> ids() {
  std::vector<int> out;
  for (const auto& m : ZMsg2Model::getInstance().getMsg2OneModelArray()) out.push_back(m->getMsgId());
  return out;
}

class MsgBox : public MainUiTest {
 protected:
  ZMsg2Model& box() { return ZMsg2Model::getInstance(); }
};

TEST_F(MsgBox, StartsEmptyOnTheAllTabWithNothingAnswered) {
  EXPECT_EQ(box().size(), 0u);
  EXPECT_TRUE(ids().empty());
  EXPECT_EQ(box().getMsgShowType(), Zconfig::MSG_ALL_SHOW_TYPE);
  EXPECT_EQ(box().getResponseMsgId(), 0);
  EXPECT_EQ(box().getNewMsgNum(), 0);
  EXPECT_EQ(box().getNewMsgNumStr(), "");
}

TEST_F(MsgBox, ARecordFillsEveryFieldInOrder) {
  box().initZMsg2Model({"0", "4294967295`42`4`1700000000`<font color='#FF0000'>你好`2"});
  const auto m = box().getMsg2OneMode(42);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->puidSend, 4294967295u);
  EXPECT_EQ(m->getMsgId(), 42);
  EXPECT_EQ(m->getType(), Zconfig::MSG_TYPE_BEEN_ADD_FRIEND);
  EXPECT_EQ(m->getExpire(), 1700000000u);
  EXPECT_EQ(m->getMsg(), "<font color='#FF0000'>你好");  // kept as sent; the screen shows it safely
  EXPECT_EQ(m->getMsgShowType(), Zconfig::MSG_BATTLE_SHOW_TYPE);
  EXPECT_EQ(box().getMsg2OneMode(41), nullptr);
}

TEST_F(MsgBox, ShortAndBadRecordsReadAsZeroAndDoNotStopTheRest) {
  struct Case {
    const char* field;
    int id, type, tab;
    uint32_t expire;
    const char* msg;
  };
  for (const Case& c : std::vector<Case>{
           {"1`9", 9, 0, 0, 0, ""},                     // cut short after the id
           {"1`8`x`-5`hi`y", 8, 0, 0, 0, "hi"},         // numbers that are no numbers, a negative time
           {"1`7`6`100`a`4`extra", 7, 6, 4, 100, "a"},  // a value too many is ignored
           {"", 0, 0, 0, 0, ""},                        // an empty record: id 0
       }) {
    box().initZMsg2Model({"0", c.field, record(500, 3)});
    ASSERT_EQ(box().size(), 2u) << c.field;
    const auto m = box().getMsg2OneMode(c.id);
    ASSERT_NE(m, nullptr) << c.field;
    EXPECT_EQ(m->getType(), c.type) << c.field;
    EXPECT_EQ(m->getMsgShowType(), c.tab) << c.field;
    EXPECT_EQ(m->getExpire(), c.expire) << c.field;
    EXPECT_EQ(m->getMsg(), c.msg) << c.field;
    EXPECT_NE(box().getMsg2OneMode(500), nullptr) << c.field;
  }
}

TEST_F(MsgBox, EachPushReplacesTheBoxAndALaterRecordOfAnIdWins) {
  box().initZMsg2Model({"0", record(1, 2), record(2, 3)});
  box().initZMsg2Model({"0", record(3, 4, "first"), record(3, 2, "second")});
  EXPECT_EQ(ids(), (std::vector<int>{3}));
  EXPECT_EQ(box().getMsg2OneMode(3)->getMsg(), "second");
  EXPECT_EQ(box().getMsg2OneMode(3)->getMsgShowType(), 2);
  box().initZMsg2Model({"0"});  // no records: an empty box
  EXPECT_EQ(box().size(), 0u);
  box().initZMsg2Model({});  // nothing at all: still no crash, still empty
  EXPECT_EQ(box().size(), 0u);
}

TEST_F(MsgBox, TabsListTheirMessagesHighestIdFirst) {
  box().initZMsg2Model({"0", record(7, 2), record(42, 3), record(15, 2), record(99, 9), record(3, 4)});
  struct Case {
    int tab;
    std::vector<int> listed;
  };
  for (const Case& c : std::vector<Case>{
           {Zconfig::MSG_ALL_SHOW_TYPE, {99, 42, 15, 7, 3}},  // a tab value of 9 is listed here alone
           {Zconfig::MSG_BATTLE_SHOW_TYPE, {15, 7}},
           {Zconfig::MSG_FRIEND_SHOW_TYPE, {42}},
           {Zconfig::MSG_SYSTEM_SHOW_TYPE, {3}},
       }) {
    box().setMsgShowType(c.tab);
    EXPECT_EQ(ids(), c.listed) << c.tab;
  }
  // The tab chosen last is kept over a new push.
  box().initZMsg2Model({"0", record(1, 4)});
  EXPECT_EQ(box().getMsgShowType(), Zconfig::MSG_SYSTEM_SHOW_TYPE);
  EXPECT_EQ(ids(), (std::vector<int>{1}));
}

TEST_F(MsgBox, TheTimeTextCountsFromTheServerClockAndIsZeroForAFutureTime) {
  const uint32_t now = uint32_t(rt.clock.epochMs() / 1000) + 3600;
  Ztime::setTimeGap({"0", std::to_string(now)});
  box().initZMsg2Model({"0", record(1, 2, "a", now - 61), record(2, 2, "b", now + 500)});
  EXPECT_EQ(box().getMsg2OneMode(1)->getTimeStr(), "1分1秒");
  EXPECT_EQ(box().getMsg2OneMode(2)->getTimeStr(), "0秒");
  rt.advance(10000);  // worked out again at each ask
  EXPECT_EQ(box().getMsg2OneMode(1)->getTimeStr(), "1分11秒");
}

TEST_F(MsgBox, AnAnsweredMessageLeavesTheBoxUntilAPushBringsItBack) {
  box().initZMsg2Model({"0", record(5, 3, "a", 0, Zconfig::MSG_TYPE_BEEN_ADD_FRIEND), record(6, 3)});
  box().setResponseMsgId(5);
  EXPECT_EQ(box().getResponseMsgId(), 5);
  box().deleteMsg(box().getResponseMsgId());
  box().deleteMsg(1234);  // not in the box: nothing
  EXPECT_EQ(ids(), (std::vector<int>{6}));
  EXPECT_EQ(box().getResponseMsgId(), 5);  // kept until the next row's button
  box().initZMsg2Model({"0", record(5, 3), record(6, 3)});
  EXPECT_EQ(ids(), (std::vector<int>{6, 5}));
}

TEST_F(MsgBox, TheBadgeFollowsEveryUnreadPush) {
  auto& home = ZHome2View::getInstance();
  struct Case {
    Fields fields;
    int count;
    bool shown;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {{"0", "5"}, 5, true, "5"},
           {{"0", "0"}, 0, false, ""},
           {{"0", "12"}, 12, true, "12"},
           {{"0", "x"}, 0, false, ""},  // no number: 0
           {{"0", "3"}, 3, true, "3"},
           {{"0"}, 0, false, ""},  // no count: 0
           {{"0", "-2"}, -2, false, "-2"},
       }) {
    ZMsg2Controller::getInstance().handChangeNewMsgNum(c.fields);
    EXPECT_EQ(box().getNewMsgNum(), c.count);
    EXPECT_EQ(home.newMsgNumBg->visible(), c.shown);
    EXPECT_EQ(home.newMsgNum->text(), c.text);
  }
}

TEST_F(MsgBox, OpeningTheBoxClearsTheBadgeAndAPushSetsItAgain) {
  auto& home = ZHome2View::getInstance();
  // The frame's screens are made first: some of them ask the server for their data when they are made.
  ZMainUi2View::getInstance().hideAll();
  requests();
  ZMsg2Controller::getInstance().handChangeNewMsgNum({"0", "4"});
  ZHome2Controller::getInstance().clkMsgBtn(nullptr);
  EXPECT_EQ(box().getNewMsgNum(), 0);
  EXPECT_FALSE(home.newMsgNumBg->visible());
  EXPECT_EQ(requests(), (std::vector<std::string>{std::to_string(ZsrvCode::MSG_NEW_MSG_NUM)}));
  ZMsg2Controller::getInstance().handChangeNewMsgNum({"0", "2"});
  EXPECT_TRUE(home.newMsgNumBg->visible());
  EXPECT_EQ(home.newMsgNum->text(), "2");
}

TEST_F(MsgBox, ThroughTheDispatcherOnlyASuccessfulPushChangesTheBoxOrTheCount) {
  ZsockBusiness::handleMsg("1200|0|" + record(2, 3) + "|" + record(4, 2));
  ZsockBusiness::handleMsg("1206|0|7");
  EXPECT_EQ(ids(), (std::vector<int>{4, 2}));
  EXPECT_EQ(box().getNewMsgNum(), 7);
  ZsockBusiness::handleMsg("1200|-1|" + record(9, 3));
  ZsockBusiness::handleMsg("1206|-1|1");
  EXPECT_EQ(ids(), (std::vector<int>{4, 2}));
  EXPECT_EQ(box().getNewMsgNum(), 7);
}

}  // namespace
