// The typed two-button dialog: each entry point's title, message and labels, the buttons acting by their label
// with the kept challenge target and gate fields, and the messages of the arena exchange and the first recharge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZQuest2/ZQuest2Controller.h"
#include "ZaltheticDialog/ZaltheticDialogModel.h"
#include "ZaltheticDialog/ZaltheticDialogView.h"
#include "common/ZTips.h"
#include "quest/quest_fixture.h"

namespace {

class TypedDialog : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([
      {"goodId": 16, "type": 3, "goodName": "精力丹"}, {"goodId": 17, "type": 3, "goodName": "体力丹"},
      {"goodId": 40, "type": 2, "goodName": "英雄蛋"}])"),
              3);
    ZaltheticDialogView::getInstance();
  }
  static ZaltheticDialogModel& model() { return ZaltheticDialogModel::getInstance(); }
  static rt::Container& dialog() { return *ZaltheticDialogView::getInstance().view(); }
  static rt::Container& button(const char* name) { return rt::child<rt::Container>(dialog(), name); }
  static std::string label(const char* name) { return rt::child<rt::TextField>(button(name), "btnName").text(); }
  static std::string field(const char* name) { return rt::child<rt::TextField>(dialog(), name).text(); }
  static bool shown() { return dialog().visible() && dialog().parent() == Zconfig::gameStage().get(); }
};

}  // namespace

TEST_F(TypedDialog, EachEntryPointShowsItsTypesTitleMessageAndLabels) {
  const struct {
    const char* message;  // what the server sends, or "" for an arena row's tap
    int rowType;
    const char* title;
    const char* left;  // "" when the left button is hidden
    const char* right;
    const char* msg;
  } cases[] = {
      {"", 1, "挑战对手", "挑战", "关闭", ZaltheticDialogModel::MSG_CHALLENGE},
      {"", 2, "反击对手", "反击", "关闭", ZaltheticDialogModel::MSG_BEAT_BACK},
      {"", 12, "挑战对手", "挑战", "关闭", ZaltheticDialogModel::MSG_CHALLENGE},
      {"1903|0|1|3|9", 0, "挑战成功", "阵容对比", "关闭", "您战胜了对手，您的排名从9上升到了3"},
      {"1903|0|2|3|9", 0, "挑战失败", "阵容对比", "再次挑战", ZaltheticDialogModel::MSG_ATTACK_FAIL},
      {"1903|0||3|9", 0, "挑战失败", "阵容对比", "再次挑战", ZaltheticDialogModel::MSG_ATTACK_FAIL},
      {"1905|-18002", 0, "战书不足", "购买", "关闭", ZaltheticDialogModel::MSG_NOT_ENOUGH},
      {"1906|0|1|0|0|16|3", 0, "领取奖励", "", "关闭", "兑换成功！恭喜你获得3个精力丹！"},
      {"1906|0|2|4|6|17|1", 0, "领取奖励", "", "关闭", "您的攻击胜利次数从4增加到了6获得1个体力丹"},
      {"1906|0|3|4|6|17|1", 0, "领取奖励", "", "关闭", "您的攻击次数从4增加到了6获得1个体力丹"},
      {"1906|0|4|4|6|17|1", 0, "领取奖励", "", "关闭", "您的防守胜利次数从4增加到了6获得1个体力丹"},
      {"1906|0|9|4|6|17|1", 0, "领取奖励", "", "关闭", ""},
      {"1804|0|50|16^2`17^1", 0, "首充奖励", "", "关闭",
       "感谢您对我们游戏的支持，您的首次充值额外获得金币50，精力丹2个，体力丹1个，"},
      {"1804|0|50|", 0, "首充奖励", "", "关闭", "感谢您对我们游戏的支持，您的首次充值额外获得金币50，"},
      {"8005|0|2|7|1|3", 0, "闯关失败", "阵容对比", "再次闯关", ZaltheticDialogModel::MSG_GATE_FILE},
      {"8006|0|7", 0, "闯关提示", "继续闯关", "重新闯关", ZaltheticDialogModel::MSG_GATE_TIME_ASK},
  };
  const double rightX = button("rightBtn").x();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + c.title);
    if (*c.message) ZsockBusiness::handleMsg(c.message);
    else model().initChallengeType(c.rowType, 1, 2, 3);
    ASSERT_TRUE(shown());
    EXPECT_EQ(field("titleName"), c.title);
    EXPECT_EQ(field("msg"), c.msg);
    EXPECT_EQ(label("rightBtn"), c.right);
    const bool left = *c.left != 0;
    EXPECT_EQ(button("leftBtn").visible(), left);
    if (left) {
      EXPECT_EQ(label("leftBtn"), c.left);
      EXPECT_EQ(button("rightBtn").x(), rightX);
    } else {
      EXPECT_EQ(button("rightBtn").x(), (dialog().width() - button("rightBtn").width()) / 2);
    }
  }
  // Out of challenges is never a toast, whatever it answers.
  ZTips::getInstance().hide();
  ZsockBusiness::handleMsg("5003|-18002");
  EXPECT_FALSE(ZTips::getInstance().view().visible());
  EXPECT_EQ(field("titleName"), "战书不足");
  EXPECT_EQ(dialog().x(), (Zconfig::width - dialog().width()) / 2);
}

TEST_F(TypedDialog, AnEggExchangeShowsNothing) {
  ZsockBusiness::handleMsg("1906|0|1|0|0|40|1");
  EXPECT_FALSE(dialog().visible());
}

TEST_F(TypedDialog, ButtonsActByTheirLabelWithTheKeptTargetAndFields) {
  // A challenge, then its loss: "再次挑战" sends the first challenge's three values again.
  model().initChallengeType(1, 500123, 40, 52);
  press(button("leftBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"1903|500123|40|52"});
  EXPECT_FALSE(dialog().visible());
  ZsockBusiness::handleMsg("1903|0|0|38|52");
  press(button("rightBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"1903|500123|40|52"});

  ZsockBusiness::handleMsg("9001|-18002");
  press(button("leftBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"1905"});

  // A lost gate task: "阵容对比" leaves the dialog open; "再次闯关" draws the task again and waits for it.
  ZsockBusiness::handleMsg("8005|0|2|7|1|3");
  press(button("leftBtn"));
  EXPECT_TRUE(dialog().visible());
  EXPECT_TRUE(sent().empty());
  press(button("rightBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|2|7|1|3"});
  EXPECT_FALSE(dialog().visible());
  EXPECT_EQ(ZQuest2Controller::getInstance().unansweredDraws().size(), 1u);

  // The close button and "关闭" only close.
  ZsockBusiness::handleMsg("1906|0|9|0|0|16|1");
  press(rt::child<rt::DisplayObject>(dialog(), "closeBtn"));
  EXPECT_FALSE(dialog().visible());
  ZsockBusiness::handleMsg("1906|0|9|0|0|16|1");
  press(button("rightBtn"));
  EXPECT_FALSE(dialog().visible());
  EXPECT_TRUE(sent().empty());
}
