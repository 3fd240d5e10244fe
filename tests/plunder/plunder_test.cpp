// Item plunder: the opponent rows read from the lists, the row cache by tab and place, the fight request against
// the remembered target, the fight answer booked on the account, and the tap handlers of the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveItem2/ZReaveItem2Controller.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "ZReaveItem2/ZReaveItem2One.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "common/ZTips.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

using Fields = std::vector<std::string>;

// An opponent row of the player id given; the other values are fixed.
std::string row(int puid, const std::string& nick = "敌") {
  return std::to_string(puid) + "`12`" + nick + "`300`200`40`5`900`50`10`150";
}

class Plunder : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // Made first, as the main frame makes it: its construction asks for both lists.
    (void)view();
    EXPECT_EQ(texts(), (std::vector<std::string>{"5000", "5007"}));
  }

  static ZReaveItem2View& view() { return ZReaveItem2View::getInstance(); }
  static ZReaveItem2Controller& controller() { return ZReaveItem2Controller::getInstance(); }
  static ZmeModel& me() { return ZmeModel::getInstance(); }
  static const std::string& toast() { return ZTips::getInstance().msg(); }

  /// The texts of the requests written since the last call, without their length prefixes.
  std::vector<std::string> texts() { return ztest::takeRequests(*rt.socket()); }

  /// The player ids of the rows in a list content, in child order, with -1 for the refresh button.
  static std::vector<long> shown(const rt::Container& sprite) {
    std::vector<long> ids;
    for (const auto& c : sprite.children()) {
      auto* r = dynamic_cast<ZReaveItem2One*>(c.get());
      ids.push_back(r ? long(r->getPuid()) : -1);
    }
    return ids;
  }

  static const ZReaveItem2One* cached(const std::string& key) {
    const auto& kip = controller().kipList();
    const auto it = kip.find(key);
    return it == kip.end() ? nullptr : it->second.get();
  }
};

TEST_F(Plunder, RowsReadTheirValuesByPosition) {
  struct Case {
    std::string text;
    uint32_t puid, level;
    std::string nick;
    std::vector<int32_t> ints;  // maxAp, minAp, winExp, winExpHorse, winVm, winVmHorse, loseExp, loseVm
  };
  const std::vector<Case> cases = {
      {"7`12`<b>敌</b>`300`200`40`5`900`50`10`150", 7, 12, "<b>敌</b>", {300, 200, 40, 5, 900, 50, 10, 150}},
      {"8`3`短", 8, 3, "短", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"x`-1`坏`1.5``40`", 0, 0, "坏", {0, 0, 40, 0, 0, 0, 0, 0}},
      {"", 0, 0, "", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  Fields fields{"0"};
  for (const auto& c : cases) fields.push_back(c.text);
  controller().handleList(fields);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    const ZReaveItem2One* r = cached("true_" + std::to_string(i));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getPuid(), cases[i].puid);
    EXPECT_EQ(r->level, cases[i].level);
    EXPECT_EQ(r->nick, cases[i].nick);
    EXPECT_EQ((std::vector<int32_t>{r->maxAp, r->minAp, r->winExpInc, r->winExpIncHorse, r->winVmInc, r->winVmIncHorse,
                                    r->loseExpInc, r->loseVmMin}),
              cases[i].ints);
  }
  // The whole list goes to the fight preview as it came.
  EXPECT_EQ(cached("true_1")->targetUser, (Fields{"8", "3", "短"}));
}

TEST_F(Plunder, ListsReuseCachedRowsAndKeepTheRefreshButtonBelowTheLast) {
  const auto& sprite = *view().reaveItemSprite;
  controller().handleList({"0", row(1), row(2), row(3)});
  EXPECT_EQ(shown(sprite), (std::vector<long>{1, 2, 3, -1}));
  EXPECT_DOUBLE_EQ(sprite.getChildAt(2)->y(), 2 * ZReaveItem2One::HEIGHT);
  EXPECT_DOUBLE_EQ(view().btnRefresh->y(), 3 * ZReaveItem2One::HEIGHT);
  const ZReaveItem2One* first = cached("true_0");

  // A shorter list shows its own rows only; the others stay cached.
  controller().handleList({"0", row(9)});
  EXPECT_EQ(shown(sprite), (std::vector<long>{9, -1}));
  EXPECT_EQ(cached("true_0"), first);
  EXPECT_DOUBLE_EQ(view().btnRefresh->y(), ZReaveItem2One::HEIGHT);
  EXPECT_EQ(controller().kipList().size(), 3u);

  // A longer one re-fills the three and makes one more.
  controller().handleList({"0", row(4), row(5), row(6), row(7)});
  EXPECT_EQ(shown(sprite), (std::vector<long>{4, 5, 6, 7, -1}));
  EXPECT_EQ(cached("true_0"), first);
  EXPECT_EQ(controller().kipList().size(), 4u);

  // No row: only the refresh button, where it stood.
  controller().handleList({"0"});
  EXPECT_EQ(shown(sprite), (std::vector<long>{-1}));
  EXPECT_DOUBLE_EQ(view().btnRefresh->y(), 4 * ZReaveItem2One::HEIGHT);
}

TEST_F(Plunder, NemesesFillTheirOwnTabWithoutARefreshButton) {
  controller().handleList({"0", row(1), row(2)});
  controller().handleList({"0", row(5)}, ZReaveItem2Controller::ListKind::Nemeses);
  EXPECT_EQ(shown(*view().enemySprite), (std::vector<long>{5}));
  EXPECT_EQ(shown(*view().reaveItemSprite), (std::vector<long>{1, 2, -1}));
  ASSERT_NE(cached("false_0"), nullptr);
  EXPECT_NE(cached("false_0"), cached("true_0"));
  EXPECT_EQ(cached("false_1"), nullptr);
}

TEST_F(Plunder, AFailedListOnlyShowsItsText) {
  controller().handleList({"0", row(1)});
  controller().handleList({"-70005", row(2)});
  EXPECT_EQ(toast(), "囧rz，没有获得天书碎片。。。元芳，你怎么看？");
  EXPECT_EQ(shown(*view().reaveItemSprite), (std::vector<long>{1, -1}));
}

TEST_F(Plunder, ListAnswersArriveThroughTheDispatcher) {
  ZsockBusiness::handleMsg("5000|0|" + row(1) + "|" + row(2));
  ZsockBusiness::handleMsg("5007|0|" + row(3));
  ZsockBusiness::handleMsg("5002|0|" + row(4));
  EXPECT_EQ(shown(*view().reaveItemSprite), (std::vector<long>{4, -1}));
  EXPECT_EQ(shown(*view().enemySprite), (std::vector<long>{3}));
}

TEST_F(Plunder, ABeatBackFillsTheListTabAndOpensThePlunderModule) {
  ZMainUi2View::getInstance().show();
  ZHome2View::getInstance().show();
  controller().clkEnemyBtn();
  (void)texts();
  ZsockBusiness::handleMsg("5008|0|" + row(77));
  EXPECT_EQ(shown(*view().reaveItemSprite), (std::vector<long>{77, -1}));
  EXPECT_TRUE(view().enemySprite->children().empty());
  EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.reaveItem);
  // Opening the screen asks for nothing: the list is the one the server just sent.
  EXPECT_TRUE(texts().empty());
}

TEST_F(Plunder, TheFightGoesToTheRememberedTarget) {
  controller().attack();
  EXPECT_EQ(texts(), (std::vector<std::string>{"5003|0"}));
  ZReaveItem2Model::getInstance().setPuid(4242);
  controller().attack();
  // The list changing does not change the target of the attack-again button.
  controller().handleList({"0", row(1)});
  controller().attack();
  EXPECT_EQ(texts(), (std::vector<std::string>{"5003|4242", "5003|4242"}));
}

TEST_F(Plunder, TheFightAnswerChangesExperienceAndSilver) {
  struct Case {
    const char* name;
    Fields fields;
    uint32_t exp;
    int32_t silver;
  };
  const std::vector<Case> cases = {
      {"win with bonuses", {"0", "1", "30", "5", "200", "20"}, 135, 720},
      {"win flag 0 is a loss", {"0", "0", "30", "5", "200", "20"}, 130, 300},
      {"negative flag is a loss", {"0", "-1", "30", "5", "200", "20"}, 130, 300},
      {"loss beyond the silver", {"0", "0", "8", "0", "9999", "0"}, 108, 0},
      {"no fragment won", {"-70005", "1", "30", "5", "200", "20"}, 100, 500},
      {"short answer", {"0", "1", "7"}, 107, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    me().setLvExp(100, ZmeModel::Repaint::No);
    me().setMoney(500, ZmeModel::Repaint::No);
    controller().handlePkRes(c.fields);
    EXPECT_EQ(me().lvExp(), c.exp);
    EXPECT_EQ(me().money(), c.silver);
  }
}

TEST_F(Plunder, AFailedFightShowsItsTextThroughTheDispatcher) {
  me().setMoney(500, ZmeModel::Repaint::No);
  ZsockBusiness::handleMsg("5003|-70005|1|30|5|200|20");
  EXPECT_EQ(toast(), "囧rz，没有获得天书碎片。。。元芳，你怎么看？");
  EXPECT_EQ(me().money(), 500);
  ZsockBusiness::handleMsg("5003|0|1|0|0|25|0");
  EXPECT_EQ(me().money(), 525);
}

TEST_F(Plunder, TapHandlersSendTheirRequests) {
  enableClickSound();
  controller().clkBtnRefresh();
  // The field's text goes as it stands, also the default text, without the four separators.
  view().searchBar.searchTxt->setText("a|b`c^d~e 敌");
  controller().clkBtnSearch();
  view().searchBar.searchTxt->setText("输入全称查找玩家");
  controller().clkBtnSearch();
  controller().clkEnemyBtn();
  controller().clkEnemyBtn();
  controller().clkReaveItemBtn();
  EXPECT_EQ(texts(), (std::vector<std::string>{"5000", "5002|abcde 敌", "5002|输入全称查找玩家", "5007", "5007"}));
  EXPECT_EQ(clickSounds(), 6);
}

TEST_F(Plunder, AFailedBookMixShowsItsText) {
  controller().handleItemMix({"-70000"});
  EXPECT_EQ(toast(), "沒有符合条件的对手");
}

}  // namespace
