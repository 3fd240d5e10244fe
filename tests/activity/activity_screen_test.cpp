// The activities screen and the offer card picker: tabs, rows in order, claim and exchange rows with their
// boxes and countdowns, the requests, the lucky-draw board on its tab, and the picker's paged, limited ticks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZActivity/ZActivityModel.h"
#include "ZActivity/ZActivityTitleOneBtnWrap.h"
#include "ZActivity/ZActivityView.h"
#include "ZActivity/ZactivityOffterBoxWrap.h"
#include "ZActivity/ZcardlistActivityOneWrap.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZHappyDraw/ZHappyDrawController.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZactivitySel/ZactivitySelView.h"
#include "ZtrainSel2/ZtrainSelOneWrap.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Ztime.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "scroll/Scroll.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

ZActivityModel& model() { return ZActivityModel::getInstance(); }
ZActivityView& screen() { return ZActivityView::getInstance(); }
ZactivitySelView& picker() { return ZactivitySelView::getInstance(); }

// An activity text: id, finished, cool time, name, limit text, repeat, three offers, rewards, type, reward mode.
std::string activity(int id, int finished, uint32_t coolTime, const std::string& name, const std::string& offers,
                     const std::string& rewards, int type, int mode) {
  return std::to_string(id) + "`" + std::to_string(finished) + "`" + std::to_string(coolTime) + "`" + name +
         "`每日一次`3`" + offers + "`" + rewards + "`" + std::to_string(type) + "`" + std::to_string(mode);
}

class ActivityScreen : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ASSERT_EQ(Zprototype::makeRecords("ZactivityTypePrototype",
                                      R"([{"id": 3, "name": "以物换物"}, {"id": 1, "name": "充值有礼"},
                                          {"id": 2, "name": "冲级奖励"}, {"id": 4, "name": "金币抽奖"},
                                          {"id": 5, "name": "银币抽奖"}])"),
              5);
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid": 201, "heroName": "凌霜", "heroStarLv": 2}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([{"itemId": 501, "name": "青锋剑"}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([{"goodId": 16, "goodName": "精力丹"}])"), 1);
  }

  /// Files hero cards of hid 201 with the given instance ids.
  static void heroes(int from, int to) {
    for (int id = from; id <= to; ++id)
      (void)ZheroCardModel2::getInstance().addHeroPool("201`" + std::to_string(id) + "`1`0`10`2`普`101`151`70`90``");
  }
  static void push(const std::vector<std::string>& records) {
    std::string text = "2300|0";
    for (const auto& r : records) text += "|" + r;
    ZsockBusiness::handleMsg(text);
  }
  static ZcardlistActivityOneWrap& row(int typeId, std::size_t k) { return *screen().rowsOf(typeId).at(k); }
  static rt::DisplayObject& at(const rt::DisplayObject& root, const std::string& path) {
    const rt::DisplayObject* node = &root;
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = path.find('/', start);
      node = &rt::child<rt::DisplayObject>(*node, path.substr(start, slash - start));
      if (slash == std::string::npos) return const_cast<rt::DisplayObject&>(*node);
      start = slash + 1;
    }
  }
  static std::string text(const rt::DisplayObject& root, const std::string& path) {
    return dynamic_cast<rt::TextField&>(at(root, path)).text();
  }
  static bool shown(const rt::DisplayObject& root, const std::string& path) { return at(root, path).visible(); }
  static void click(rt::DisplayObject& o) {
    rt::Event e(rt::ev::Click);
    o.dispatchEvent(e);
  }
  ZActivityTitleOneBtnWrap& tab(int typeId) {
    for (auto& t : screen().titleViewArr)
      if (t->id == typeId) return *t;
    throw std::out_of_range("no tab");
  }
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }
  /// Opens the screen on its first tab and forgets the requests of the frame's first hideAll.
  void open() {
    screen().show(0);
    (void)sent();
  }
};

TEST_F(ActivityScreen, TheHomeButtonOpensTheFirstTabWithTwoClicksAndTabsAreInTypeOrder) {
  enableClickSound();
  std::vector<int> ids;
  for (const auto& t : screen().titleViewArr) ids.push_back(t->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_DOUBLE_EQ(tab(2).view()->x(), 140);
  EXPECT_EQ(text(*tab(3).view(), "title"), "以物换物");

  ZProcessing::getInstance().show();
  ZHome2View::getInstance().show();
  // What the frame's hideAll plays of its own, besides the clicks counted here.
  int before = clickSounds();
  ZMainUi2View::getInstance().hideAll();
  const int frame = clickSounds() - before;
  before = clickSounds();
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnActivity"));
  EXPECT_EQ(clickSounds() - before, 2 + frame);
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_EQ(screen().view()->parent(), Zconfig::gameStage().get());
  EXPECT_EQ(model().curActivityTypeId, 1);
  EXPECT_TRUE(tab(1).isSelected());
  EXPECT_TRUE(screen().activityScrollList.at(1)->visible());
  EXPECT_FALSE(screen().activityScrollList.at(3)->visible());
  EXPECT_EQ(ZProcessing::getInstance().box().parent(), nullptr);

  // The selected tab again: the click and nothing else.
  int changes = 0;
  rt::Connections c;
  c += model().on(rt::ev::Change, [&](rt::Event&) { ++changes; });
  click(*tab(1).view());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(clickSounds() - before, 3 + frame);
  click(*tab(3).view());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(tab(3).isSelected());
  EXPECT_FALSE(tab(1).isSelected());
}

TEST_F(ActivityScreen, RowsListUnfinishedByIdThenFinishedAndLeftoverRowsHide) {
  open();
  push({activity(5, 0, 0, "五", "``", "1^3^0^0^0^100", 1, 1), activity(2, 1, 0, "二", "``", "1^3^0^0^0^100", 1, 1),
        activity(9, 0, 0, "别的", "``", "1^3^0^0^0^100", 2, 1), activity(3, 0, 0, "三", "``", "1^3^0^0^0^100", 1, 1)});
  ASSERT_EQ(screen().rowsOf(1).size(), 3u);
  EXPECT_EQ(text(*row(1, 0).view(), "activityName"), "三");
  EXPECT_EQ(text(*row(1, 1).view(), "activityName"), "五");
  EXPECT_EQ(text(*row(1, 2).view(), "activityName"), "二");
  EXPECT_DOUBLE_EQ(row(1, 2).view()->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(row(1, 0).view()->alpha(), 1);
  EXPECT_DOUBLE_EQ(row(1, 2).view()->y(), 2 * ZcardlistActivityOneWrap::ROW_HEIGHT);
  // Only the selected type is built.
  EXPECT_TRUE(screen().rowsOf(2).empty());

  push({activity(4, 0, 0, "四", "``", "1^3^0^0^0^100", 1, 1)});
  EXPECT_TRUE(row(1, 0).view()->visible());
  EXPECT_EQ(text(*row(1, 0).view(), "activityName"), "四");
  EXPECT_FALSE(row(1, 1).view()->visible());
  EXPECT_FALSE(row(1, 2).view()->visible());
}

TEST_F(ActivityScreen, BadOrEmptyPushesShowNothingAndNeverStopTheScreen) {
  open();
  push({activity(4, 0, 0, "四", "``", "", 1, 1)});
  // No rewards: one empty box, no name, no picture.
  EXPECT_TRUE(shown(*row(1, 0).view(), "rewardBox1"));
  EXPECT_EQ(text(*row(1, 0).view(), "rewardBox1/cardName"), "");
  // Nothing, an empty record, a type without a tab, garbage: no rows, no crash.
  for (const std::string& text :
       {std::string("2300|0"), std::string("2300|0|"), std::string("2300|0|1`0`0`x`y`1`````99`1"),
        std::string("2300|0|```````````"), std::string("2300")}) {
    SCOPED_TRACE(text);
    ZsockBusiness::handleMsg(text);
    EXPECT_FALSE(row(1, 0).view()->visible());
  }
  ZProcessing::getInstance().show();
  open();
  EXPECT_EQ(ZProcessing::getInstance().box().parent(), nullptr);
  EXPECT_TRUE(screen().view()->visible());
}

TEST_F(ActivityScreen, AClaimRowShowsItsRewardsSideBySideAndClaims) {
  ZmeModel::getInstance().setCash(0, ZmeModel::Repaint::No);
  screen().show(2);  // no tab selected yet: nothing is rebuilt
  (void)sent();
  EXPECT_TRUE(screen().rowsOf(2).empty());
  click(*tab(2).view());
  const uint32_t later = Ztime::getNowExpireSecond() + 5;
  push({activity(8, 0, later, "冲级", "1^1^1^201^1``", "1^1^4^16^0^2~2^3^0^0^0^500", 2, 1)});
  auto& r = *row(2, 0).view();
  EXPECT_FALSE(shown(r, "offerBox1"));
  EXPECT_TRUE(shown(r, "drawBtn"));
  EXPECT_EQ(text(r, "drawTxt"), "领取");
  EXPECT_EQ(text(r, "rewardBox1/cardName"), "精力丹");
  EXPECT_EQ(text(r, "rewardBox1/rewardNum"), "2");
  EXPECT_EQ(text(r, "rewardBox2/cardName"), "金币");
  EXPECT_EQ(text(r, "rewardBox2/rewardNum"), "500");
  EXPECT_FALSE(shown(r, "rewardBox1/isRepeat"));
  EXPECT_DOUBLE_EQ(at(r, "rewardBox2").x() - at(r, "rewardBox1").x(), 135);
  EXPECT_DOUBLE_EQ(at(r, "rewardBox1").y(), 68.3);
  // The countdown runs and then goes; the exchange button never shows on a claim row.
  EXPECT_TRUE(shown(r, "rewardBox1/coolTime"));
  EXPECT_EQ(text(r, "rewardBox1/coolTime"), "5秒");
  EXPECT_FALSE(shown(r, "rewardBox1/switchBtn"));
  rt.advance(6000);
  EXPECT_FALSE(shown(r, "rewardBox1/coolTime"));
  EXPECT_FALSE(shown(r, "rewardBox1/switchBtn"));
  EXPECT_FALSE(shown(r, "rewardBox1/changeTxt"));

  press(at(r, "drawBtn"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2302|8"}));
}

TEST_F(ActivityScreen, AnExchangeRowShowsItsOffersAndExchangesWhenTheCoolTimeHasPassed) {
  heroes(1, 2);
  ZmeModel::getInstance().setCash(1500, ZmeModel::Repaint::No);
  open();
  click(*tab(3).view());
  const uint32_t now = Ztime::getNowExpireSecond();
  push({activity(6, 0, now + 3, "换宝", "1^1^1^201^3`1^3^0^0^1000`", "1^1^2^501^0^1", 3, 2),
        activity(7, 0, 0, "空换", "``", "1^1^2^501^0^1", 3, 2)});
  auto& r = *row(3, 0).view();
  EXPECT_FALSE(shown(r, "drawBtn"));
  EXPECT_FALSE(shown(r, "drawTxt"));
  EXPECT_TRUE(shown(r, "offerBox1"));
  EXPECT_DOUBLE_EQ(at(r, "offerBox2").x() - at(r, "offerBox1").x(), 130);
  // Two heroes off the troop of three asked: half opaque; gold 1500 of 1000: opaque.
  EXPECT_EQ(text(r, "offerBox1/cardName"), "凌霜");
  EXPECT_EQ(text(r, "offerBox1/numCondition"), "0/3");
  EXPECT_DOUBLE_EQ(at(r, "offerBox1/bg").alpha(), 0.5);
  EXPECT_EQ(text(r, "offerBox2/numCondition"), "1500/1000");
  EXPECT_DOUBLE_EQ(at(r, "offerBox2/bg").alpha(), 1);
  EXPECT_DOUBLE_EQ(at(r, "rewardBox1").x(), 422.45);
  EXPECT_TRUE(shown(r, "rewardBox1/isRepeat"));
  EXPECT_EQ(text(r, "rewardBox1/isRepeat"), "可以重复");
  EXPECT_FALSE(shown(r, "rewardBox1/cardName"));
  EXPECT_FALSE(shown(r, "rewardBox1/rewardNum"));

  // Too few heroes: the toast and no picker; the gold box does nothing but click.
  click(at(r, "offerBox1/bg"));
  EXPECT_EQ(ZTips::getInstance().msg(), "所需材料不足");
  EXPECT_FALSE(picker().view()->visible());
  ZTips::getInstance().setMsg("");
  click(at(r, "offerBox2/bg"));
  EXPECT_EQ(ZTips::getInstance().msg(), "");

  // The cool time runs: the countdown, then the button and its label.
  EXPECT_TRUE(shown(r, "rewardBox1/coolTime"));
  EXPECT_FALSE(shown(r, "rewardBox1/switchBtn"));
  rt.advance(4000);
  EXPECT_FALSE(shown(r, "rewardBox1/coolTime"));
  EXPECT_TRUE(shown(r, "rewardBox1/switchBtn"));
  EXPECT_EQ(text(r, "rewardBox1/changeTxt"), "兑换");
  // A passed cool time shows the button at once.
  EXPECT_TRUE(shown(*row(3, 1).view(), "rewardBox1/switchBtn"));
  EXPECT_TRUE(row(3, 1).offerBoxes().empty());

  // The request carries one field per offer, an empty one included; an activity without offers the id alone.
  click(at(r, "rewardBox1/switchBtn"));
  click(at(*row(3, 1).view(), "rewardBox1/switchBtn"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2301|6||", "2301|7"}));
}

TEST_F(ActivityScreen, TheDrawTabsShowTheirBoardAboveTheListAndOtherTabsHideIt) {
  open();
  ZHappyDrawController& draws = ZHappyDrawController::getInstance();
  click(*tab(4).view());
  EXPECT_EQ(draws.goldDrawView.view()->parent(), screen().view().get());
  EXPECT_TRUE(draws.goldDrawView.view()->visible());
  const int boardAt = screen().view()->getChildIndex(draws.goldDrawView.view().get());
  EXPECT_GT(boardAt, screen().view()->getChildIndex(screen().activityScrollList.at(4).get()));
  click(*tab(5).view());
  EXPECT_FALSE(draws.goldDrawView.view()->visible());
  EXPECT_TRUE(draws.silverDrawView.view()->visible());
  click(*tab(1).view());
  EXPECT_FALSE(draws.silverDrawView.view()->visible());
}

TEST_F(ActivityScreen, ThePickerListsFreeCardsTenAtATimeAndTicksUpToTheCountAsked) {
  heroes(1, 25);
  (void)ZTroop2Hero::create(1, 25, 0, 0, 0, 0);  // card 25 stands on the troop
  open();
  click(*tab(3).view());
  push({activity(6, 0, 0, "换宝", "1^1^1^201^3``1^1^4^16^1", "1^1^2^501^0^1", 3, 2)});
  auto& r = *row(3, 0).view();
  EXPECT_EQ(text(r, "offerBox1/numCondition"), "0/3");
  EXPECT_DOUBLE_EQ(at(r, "offerBox1/bg").alpha(), 1);

  click(at(r, "offerBox1/bg"));
  ASSERT_TRUE(picker().view()->visible());
  EXPECT_FALSE(screen().view()->visible());
  EXPECT_EQ(picker().rows().size(), 10u);
  EXPECT_EQ(text(*picker().view(), "offerNum"), "祭品数量：0");
  click(at(*picker().view(), "moreBtn"));
  EXPECT_EQ(picker().rows().size(), 20u);
  click(at(*picker().view(), "moreBtn"));
  click(at(*picker().view(), "moreBtn"));
  // 24 free cards: the one on the troop is never listed.
  ASSERT_EQ(picker().rows().size(), 24u);
  for (const auto& one : picker().rows()) EXPECT_NE(one->cardModelInterface->getId(), 25);

  auto tick = [](std::size_t k) { click(at(*picker().rows()[k]->view(), "trainHookFrame")); };
  for (std::size_t k = 0; k < 4; ++k) tick(k);
  EXPECT_EQ(ZTips::getInstance().msg(), "你的祭品已经足够了");
  EXPECT_FALSE(picker().rows()[3]->isTicked());
  EXPECT_EQ(text(*picker().view(), "offerNum"), "祭品数量：3");
  tick(0);
  tick(3);
  EXPECT_EQ(picker().offerObj->offerIdPool, (std::map<int, int>{{2, 2}, {3, 3}, {4, 4}}));
  tick(1);

  // Confirm: back to the activities, whose box reads what is ticked; the exchange hands those in.
  click(at(*picker().view(), "confirmBtn"));
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(picker().view()->visible());
  EXPECT_EQ(text(r, "offerBox1/numCondition"), "2/3");
  click(at(r, "rewardBox1/switchBtn"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2301|6|3`4|"}));

  // Opening again for the same offer drops the ticks.
  click(at(r, "offerBox1/bg"));
  EXPECT_EQ(text(*picker().view(), "offerNum"), "祭品数量：0");
  EXPECT_TRUE(picker().offerObj->offerIdPool.empty());
  for (const auto& one : picker().rows()) EXPECT_FALSE(one->isTicked());

  // A push that replaces the activities while the picker is open leaves its offer safe to tick.
  push({});
  tick(0);
  EXPECT_EQ(text(*picker().view(), "offerNum"), "祭品数量：1");
}

}  // namespace
