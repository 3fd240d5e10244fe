// The gate list: one row per gate of the table with its texts, the countdown of an opened gate, entering a gate
// through the server's answers, a newly opened chapter, and the way back from the task screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZQuest2/ZQuest2View.h"
#include "ZaltheticDialog/ZaltheticDialogModel.h"
#include "ZaltheticDialog/ZaltheticDialogView.h"
#include "Zgate2/ZgateModel.h"
#include "Zgate2/ZgateView.h"
#include "Zgate2/ZoneGateUiWrap.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "ZmodelManager/ZmodelManager.h"
#include "common/ZTips.h"
#include "common/Ztime.h"
#include "quest/quest_fixture.h"

namespace {

class GateList : public QuestTest {
 protected:
  // The list's rows are made with the frame, from the gate table loaded by then.
  static void gates() {
    ASSERT_EQ(Zprototype::makeRecords("ZgatePrototype", R"([
      {"gateId":7,"gateName":"锁龙井","gateDesc":"井底","freeRewardDesc":"免费","feeRewardDesc":"付费","openLevel":15,
       "img":"hero_7.png"},
      {"gateId":3,"gateName":"黑风寨","gateDesc":"匪寨","freeRewardDesc":"免费","feeRewardDesc":"付费","openLevel":5}])"),
              2);
  }
  void SetUp() override {
    gates();
    QuestTest::SetUp();
    gates();
    Ztime::setTimeGap({"0", std::to_string(Ztime::getNowExpireSecond())});
  }
  static ZgateView& list() { return ZgateView::getInstance(); }
  static ZoneGateUiWrap& row(int gate) { return *list().row(gate); }
  static std::string rowText(int gate, const char* name) {
    return rt::child<rt::TextField>(*row(gate).view(), name).text();
  }
  static bool coolShown(int gate) { return rt::child<rt::DisplayObject>(*row(gate).view(), "coolTime").visible(); }
  static bool listShown() { return list().view()->visible() && list().view()->parent() == Zconfig::gameStage().get(); }
  static std::string now(int plus) { return std::to_string(Ztime::getNowExpireSecond() + plus); }
};

}  // namespace

TEST_F(GateList, RowsFollowTheGateTableInAscendingIdAndShowNoCoolTimeBeforeTheServerOpensThem) {
  ASSERT_TRUE(list().row(3) && list().row(7));
  EXPECT_LT(row(3).view()->y(), row(7).view()->y());
  EXPECT_EQ(row(7).view()->y() - row(3).view()->y(), 650);
  EXPECT_EQ(rowText(3, "gateName"), "黑风寨");
  EXPECT_EQ(rowText(3, "gateDesc"), "匪寨");
  EXPECT_EQ(rowText(3, "freeReward"), "免费");
  EXPECT_EQ(rowText(3, "feeReward"), "付费");
  EXPECT_EQ(rowText(3, "gateOpenLevel"), "解锁等级：5");
  EXPECT_FALSE(coolShown(3) || coolShown(7));

  // The home's gate button opens the list as a full screen; its back button returns home.
  const int clicks = soundsOf(Zconfig::SE_BTN_CLK);
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnInstance"));
  EXPECT_TRUE(listShown());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_GT(soundsOf(Zconfig::SE_BTN_CLK), clicks);
  press(rt::child<rt::DisplayObject>(*list().view(), "backBtn"));
  EXPECT_FALSE(list().view()->visible());
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
}

TEST_F(GateList, AnOpenedGateCountsDownFromTheFirstTickAndStopsAtZero) {
  ZsockBusiness::handleMsg("8001|0|7`" + now(90) + "|99`" + now(10));
  EXPECT_EQ(ZgateModel::getInstance().getOpenGatePool().size(), 1u);  // gate 99 is not in the table
  EXPECT_TRUE(coolShown(7));
  EXPECT_FALSE(coolShown(3));
  EXPECT_EQ(rowText(7, "coolTime"), "");  // first written one second later
  rt.advance(1000);
  EXPECT_EQ(rowText(7, "coolTime"), Zcommon::convertTime(89));
  rt.advance(89000);
  EXPECT_EQ(rowText(7, "coolTime"), Zcommon::convertTime(0));
  EXPECT_FALSE(row(7).myTimer()->running());

  // A gate named again takes the newest expiry; one already past reads zero at once.
  ZsockBusiness::handleMsg("8001|0|7`" + now(-5));
  rt.advance(1000);
  EXPECT_EQ(rowText(7, "coolTime"), Zcommon::convertTime(0));

  // Another account's login closes the gates again.
  ZmodelManager::getInstance().clearPlayerData();
  rt.advance(1000);
  EXPECT_TRUE(ZgateModel::getInstance().getOpenGatePool().empty());
}

TEST_F(GateList, EnteringAsksTheServerWhichOpensTheTasksOrAsksAboutTheCoolTime) {
  rt::child<rt::DisplayObject>(*row(3).view(), "enterBtn").dispatchEvent(ZEvent::getInstance().getMouseEventClick());
  EXPECT_EQ(sent(), std::vector<std::string>{"8006|3"});

  // The cool-time question keeps the answer's fields; with no current chapter anywhere, continuing restarts.
  ZsockBusiness::handleMsg("8006|0|3|x");
  auto& dialog = ZaltheticDialogView::getInstance();
  ASSERT_TRUE(dialog.view()->visible());
  auto label = [&](const char* button) {
    return rt::child<rt::TextField>(rt::child<rt::Container>(*dialog.view(), button), "btnName").text();
  };
  EXPECT_EQ(label("leftBtn"), "继续闯关");
  EXPECT_EQ(label("rightBtn"), "重新闯关");
  press(rt::child<rt::DisplayObject>(*dialog.view(), "leftBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"8003|3|x"});
  EXPECT_FALSE(dialog.view()->visible());
  // With a current chapter of any gate it continues the earlier run.
  ZsockBusiness::handleMsg("8000|0|7`1^1~0~0~0");
  ZsockBusiness::handleMsg("8006|0|3|x");
  press(rt::child<rt::DisplayObject>(*dialog.view(), "leftBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"8007|3|x"});
  ZsockBusiness::handleMsg("8006|0|3|x");
  press(rt::child<rt::DisplayObject>(*dialog.view(), "rightBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"8003|3|x"});

  // The entry answer opens the gate's current chapter in gate mode; an empty result is no success.
  ZsockBusiness::handleMsg("8003||7");
  EXPECT_FALSE(screen().view()->visible());
  EXPECT_EQ(ZTips::getInstance().msg(), "未定义错误");
  ZsockBusiness::handleMsg("8003|0|7");
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_EQ(screen().tasKOrGate, Zconfig::TASK_GATE_TYPE);
  EXPECT_EQ(text(1, "questSn"), "7-1-1");
}

TEST_F(GateList, ANewChapterFilesItsTasksAndOpensItsFirstChapter) {
  ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype",
                                    R"([{"gateId":7,"gateChapterId":2,"gateTaskId":1,"taskDesc":"二之一"}])"),
            1);
  ZsockBusiness::handleMsg("8002|0|7`2^1~30~0~0`3^1~0~0~0");
  auto& tasks = Zgate2TaskModel::getInstance();
  EXPECT_EQ(tasks.getNowChapter(7), 2);
  ASSERT_TRUE(tasks.getZgate2TaskOne(7, 3, 1));
  EXPECT_EQ(tasks.getZgate2TaskOne(7, 2, 1)->getFinishRate(), 30u);
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_EQ(text(1, "questSn"), "7-2-1");

  // The title leads back to the list in gate mode, and does nothing in quest mode.
  ZsockBusiness::handleMsg("8001|0|7`" + now(30));
  press(rt::child<rt::DisplayObject>(*screen().view(), "battleNameBtn"));
  EXPECT_TRUE(listShown());
  EXPECT_FALSE(screen().view()->visible());
  screen().initQuestList(Zconfig::TASK_QUEST_TYPE);
  screen().show();
  press(rt::child<rt::DisplayObject>(*screen().view(), "battleNameBtn"));
  EXPECT_FALSE(list().view()->visible());
}
