// The gate chapter reward: the fifth task's states on the task screen, the reward dialog it opens with its free and
// paid cards and prices, the two requests, and the answer that takes the player back to the chapter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardView2.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zgate2Task/Zgate2TaskOne.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZgoodCardUiView.h"
#include "common/ZTips.h"
#include "common/Ztime.h"
#include "quest/quest_fixture.h"

namespace {

// Gate 7 chapter 1's reward task: a mystery gift for free, good 30 for gold.
constexpr const char* REWARD_TASK = R"({"gateId":7,"gateChapterId":1,"gateTaskId":5,"taskName":"名5",
  "taskDesc":"描述5","freeRewardGoodId":%FREE%,"feeRewardGoodId":%FEE%})";

// The tests play the server through ZsockBusiness::handleMsg and the player through press and tap,
// then read the views, the task model and sent(), which empties the list of requests as it returns
// it. SetUp runs before each test, so a test may change the reward task's record or the pool
// freely.
class GateReward : public QuestTest {
 protected:
  void SetUp() override {
    // The sound is known to the fetcher before the base set-up runs, so a load started there
    // already finds it. The tests count its plays with soundsOf.
    rt.fetcher.files[Zcommon::getResourceUrl("mp3", Zconfig::SE_GET_REWARDS)] = "ID3";
    QuestTest::SetUp();
    // makeRecords returns how many records it made, so the 4 also proves that the JSON was read
    // whole. The prices are picked for the 70 per cent sum: 100 divides evenly, 15 leaves a
    // fraction and 2147483647 is the largest 32-bit int.
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([
      {"goodId": 30, "type": 3, "goodName": "金刚符", "price": 100},
      {"goodId": 31, "type": 3, "goodName": "护心镜", "price": 15},
      {"goodId": 16, "type": 3, "goodName": "精力丹", "price": 8},
      {"goodId": 32, "type": 3, "goodName": "天书", "price": 2147483647}])"),
              4);
    // Hero 201 is the one the hero reward answer names further down.
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid": 201, "heroName": "凌霜", "heroStarLv": 2}])"), 1);
    rewardTask(0, 30);
  }

  // The lengths 6 and 5 are those of the two placeholders and must change with them. A failed
  // ASSERT_EQ leaves this helper, not the test that called it.
  static void rewardTask(int freeId, int feeId) {
    std::string r = REWARD_TASK;
    r.replace(r.find("%FREE%"), 6, std::to_string(freeId));
    r.replace(r.find("%FEE%"), 5, std::to_string(feeId));
    ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype", "[" + r + "]"), 1);
  }

  // Gate 7 chapter 1 with tasks 1 to 4 at the progress given and task 5 at its own progress and reward flag.
  void gateTasks(int four, int fifth, int rewarded = 0) {
    // A task is written as number, progress, cool time and reward flag. With four = 100 and fifth
    // = 40 the text is 7`1^1~100~0~0^2~100~0~0^3~100~0~0^4~100~0~0^5~40~0~0.
    std::string f = "7`1";
    for (int k = 1; k <= 4; ++k) f += "^" + std::to_string(k) + "~" + std::to_string(four) + "~0~0";
    f += "^5~" + std::to_string(fifth) + "~0~" + std::to_string(rewarded);
    // The push fills the task pool before the list of gate 7 is set up and shown from it.
    ZsockBusiness::handleMsg("8000|0|" + f);
    screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
    screen().show();
  }

  static ZgateRewardView& dialog() { return ZgateRewardView::getInstance(); }
  static std::string dialogText(const char* name) { return rt::child<rt::TextField>(*dialog().view(), name).text(); }
  static std::string cardName(ZgoodCardWrap& card) {
    return dynamic_cast<rt::TextField&>(card.part("cardName")).text();
  }
  static bool dialogShown() {
    // Visibility alone proves little, since a view off the stage can have the flag set too; the
    // parent must be the stage.
    return dialog().view()->visible() && dialog().view()->parent() == Zconfig::gameStage().get();
  }
  /// The dialog opened as the player does: through the fifth task's "领奖".
  void openDialog() {
    // Tasks 1 to 4 at 100 unlock the fifth, and its own 100 turns its label into the reward one.
    gateTasks(100, 100);
    ASSERT_EQ(text(5, "btnText"), ZQuest2One::BTN_REWARD);
    press(*panel(5).btnLuckyDraw);
    ASSERT_TRUE(dialogShown());
    // Reading the requests throws away those made so far, so a test's next sent() holds its own
    // alone.
    sent();
  }
};

TEST_F(GateReward, TheFifthTaskIsLockedOpenDoneOrRewarded) {
  struct Case {
    const char* state;
    int four, fifth, rewarded;
    const char* label;
    bool taps;
  };
  // The label follows the fifth task's progress, while taps depend on the other four and the
  // reward flag. So 99 locks the button though the label stays BTN_RUN, and a rewarded task keeps
  // BTN_REWARD but is switched off.
  for (const Case& c : std::vector<Case>{{"locked", 99, 0, 0, ZQuest2One::BTN_RUN, false},
                                         {"open", 100, 40, 0, ZQuest2One::BTN_RUN, true},
                                         {"done", 100, 100, 0, ZQuest2One::BTN_REWARD, true},
                                         {"rewarded", 100, 100, 1, ZQuest2One::BTN_REWARD, false}}) {
    gateTasks(c.four, c.fifth, c.rewarded);
    EXPECT_EQ(text(5, "btnText"), c.label) << c.state;
    EXPECT_EQ(takesTaps(5), c.taps) << c.state;
    EXPECT_EQ(greyed(5), !c.taps) << c.state;
  }
}

TEST_F(GateReward, RewardOpensTheDialogWithoutADrawAndFillsItForTheChapter) {
  gateTasks(100, 100);
  press(*panel(5).btnLuckyDraw);
  EXPECT_TRUE(dialogShown());
  EXPECT_FALSE(screen().view()->visible());
  EXPECT_EQ(dialog().getGateId(), 7);
  EXPECT_EQ(dialog().getGateChapterId(), 1);
  // Three seconds give a delayed draw request time to show up before the list is found empty.
  rt.advance(3000);
  EXPECT_TRUE(sent().empty());
  // The record's free good is 0, which stands for the mystery gift: a fixed name and a box in
  // place of a good from the table.
  EXPECT_EQ(cardName(dialog().freeCard()), ZgoodCardWrap::SECRET_REWARD_NAME);
  EXPECT_NE(dialog().freeCard().rewardBox(), nullptr);
  EXPECT_EQ(cardName(dialog().feeCard()), "金刚符");
  for (auto* card : {&dialog().freeCard(), &dialog().feeCard()}) {
    // The bounds are taken in the dialog's coordinates, so the scale put on the card counts in its
    // size.
    auto b = card->view()->getBounds(dialog().view().get());
    EXPECT_NEAR(b.width, ZgateRewardView::CARD_WIDTH, 0.01);
    EXPECT_NEAR(b.height, ZgateRewardView::CARD_HEIGHT, 0.01);
    EXPECT_NEAR(b.y, 266.85, 0.01);
  }
  EXPECT_NEAR(dialog().freeCard().view()->x(), 44.8, 0.01);
  EXPECT_NEAR(dialog().feeCard().view()->x(), 339.4, 0.01);
}

TEST_F(GateReward, ThePaidRewardCostsSeventyPerCentOfItsPriceWithTheFractionCutOff) {
  struct Case {
    int freeId, feeId;
    const char* freeName;
    const char* price;
    const char* oldPrice;
  };
  // 15 gives 10.5 and shows 10. 2147483647 gives 1503238552.9 and shows 1503238552; multiplying
  // first in 32 bits would overflow. The 31 row also shows that a free good other than 0 appears
  // under its own name.
  for (const Case& c : std::vector<Case>{{0, 30, ZgoodCardWrap::SECRET_REWARD_NAME, "70", "100"},
                                         {31, 31, "护心镜", "10", "15"},
                                         // The largest price of the table is no overflow.
                                         {0, 32, ZgoodCardWrap::SECRET_REWARD_NAME, "1503238552", "2147483647"},
                                         // No price is known for a good the table lacks: none shows.
                                         {0, 99, ZgoodCardWrap::SECRET_REWARD_NAME, "", ""}}) {
    // The record is replaced first, because the dialog looks up its reward goods when it is
    // initialised for gate 7 chapter 1.
    rewardTask(c.freeId, c.feeId);
    dialog().initZgateRewardView(7, 1);
    EXPECT_EQ(cardName(dialog().freeCard()), c.freeName) << c.feeId;
    EXPECT_EQ(dialogText("feeGoodPrice"), c.price) << c.feeId;
    EXPECT_EQ(dialogText("feeRewardOldPrice"), c.oldPrice) << c.feeId;
  }
}

TEST_F(GateReward, EachButtonAsksForItsRewardAndChangesNothingElse) {
  openDialog();
  // The press that opened the dialog may have clicked already, so sounds are counted from here.
  const int clicks = clickSounds();
  tap(rt::child<rt::DisplayObject>(*dialog().view(), "freeRewardBtn"));
  tap(rt::child<rt::DisplayObject>(*dialog().view(), "feeGateRewardBtn"));
  // Gate and chapter come from the dialog, and the last field tells the rewards apart: 1 is free,
  // 2 is paid.
  EXPECT_EQ(sent(), (std::vector<std::string>{"8004|7|1|1", "8004|7|1|2"}));
  EXPECT_EQ(clickSounds(), clicks + 2);
  EXPECT_TRUE(dialogShown());
  // A press is no click: the buttons answer clicks only.
  press(rt::child<rt::DisplayObject>(*dialog().view(), "freeRewardBtn"));
  EXPECT_TRUE(sent().empty());
}

TEST_F(GateReward, AHeroRewardMarksTheTaskReturnsToTheChapterAndShowsTheCard) {
  openDialog();
  ZsockBusiness::handleMsg("8004|0|3`201`31`1`0`10`2`普`10`20`10`20``");
  // The flag is set by the answer itself, with no new 8000 push in between.
  EXPECT_EQ(Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 5)->getIsGetReward(), 1);
  EXPECT_FALSE(dialog().view()->visible());
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_EQ(screen().tasKOrGate, Zconfig::TASK_GATE_TYPE);
  EXPECT_TRUE(greyed(5) && !takesTaps(5));
  EXPECT_EQ(soundsOf(Zconfig::SE_GET_REWARDS), 1);
  auto& popup = ZcardView2::getInstance();
  EXPECT_TRUE(popup.view()->visible());
  EXPECT_EQ(popup.getShowType(), Zconfig::CARD_TROOP_HERO_SHOW);
  // The popup stands above the task screen.
  const auto& root = *Zconfig::gameStage();
  EXPECT_GT(root.getChildIndex(popup.view().get()), root.getChildIndex(screen().view().get()));
}

TEST_F(GateReward, AGoodRewardShowsTheGoodPopupAndAnOtherTypeNothing) {
  openDialog();
  // This answer carries just a type and a good, so the chapter to return to must be the one kept
  // on the client. Type 6 shows a good, where type 3 above showed a hero.
  ZsockBusiness::handleMsg("8004|0|6`16");
  EXPECT_TRUE(ZgoodCardUiView::getInstance().view()->visible());
  EXPECT_EQ(soundsOf(Zconfig::SE_GET_REWARDS), 1);
  EXPECT_FALSE(dialog().view()->visible());

  ZgoodCardUiView::getInstance().hide();
  // The tasks are pushed again with reward flag 0, which undoes the mark of the first answer and
  // lets the dialog open a second time.
  openDialog();
  ZsockBusiness::handleMsg("8004|0|9`16");
  EXPECT_FALSE(ZgoodCardUiView::getInstance().view()->visible());
  EXPECT_FALSE(ZcardView2::getInstance().view()->visible());
  // The one play is from the first answer; the unknown type adds none, yet the player still
  // returns to the chapter.
  EXPECT_EQ(soundsOf(Zconfig::SE_GET_REWARDS), 1);
  EXPECT_TRUE(screen().view()->visible());
}

TEST_F(GateReward, AnErrorAnswerLeavesTheDialogOpenAndTheTaskUnrewarded) {
  openDialog();
  ZsockBusiness::handleMsg("8004|-1");
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 5)->getIsGetReward(), 0);
  EXPECT_FALSE(ZTips::getInstance().msg().empty());
  EXPECT_EQ(soundsOf(Zconfig::SE_GET_REWARDS), 0);
}

TEST_F(GateReward, TheDialogMovesOutAndBackOnce) {
  openDialog();
  const double x = dialog().view()->x();
  dialog().moveOut();
  dialog().moveOut();
  // A second moveOut must not add the offset again, or the second moveIn below could not restore
  // the place.
  EXPECT_EQ(dialog().view()->x(), x + Zconfig::moveOutOffsetX);
  dialog().moveIn();
  dialog().moveIn();
  EXPECT_EQ(dialog().view()->x(), x);
}

}  // namespace

namespace {

using GateCoolTime = GateReward;

// The fixture makes a record for task 5 alone, so task 3 gets its own here: the cool time is read
// from the table, not from the draw answer.
TEST_F(GateCoolTime, ADrawAnswerCoolsTheTasksPanelForTheTableTimeAndTheButtonTurnsOnAtTheEnd) {
  ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype", R"([{"gateId":7,"gateChapterId":1,"gateTaskId":3,
    "taskName":"名3","taskDesc":"描述3","needEnergy":4,"coolTime":30}])"),
            1);
  gateTasks(10, 0);
  ASSERT_TRUE(takesTaps(3));
  // 60 is short of done, so the cool time starts; 100 further down clears it.
  Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 3)->updateFinishRate(60);
  EXPECT_TRUE(shown(3, "gateCoolTime"));
  EXPECT_FALSE(takesTaps(3));
  // getRemainTime holds the second at which the cool time ends, and getFitureTime turns that into
  // the seconds left.
  EXPECT_EQ(Ztime::getFitureTime(Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 3)->getRemainTime()), 30u);
  // The other panels keep their state.
  EXPECT_TRUE(takesTaps(2));
  // 29 seconds are one short of the 30, and the 2 after them pass the end with a second to spare
  // for the tick.
  rt.advance(29000);
  EXPECT_FALSE(takesTaps(3));
  rt.advance(2000);
  EXPECT_TRUE(takesTaps(3) && !greyed(3));
  EXPECT_FALSE(shown(3, "gateCoolTime"));

  // Done: no cool time, and the button stays off.
  Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 3)->updateFinishRate(100);
  EXPECT_EQ(Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 3)->getRemainTime(), 0u);
  EXPECT_FALSE(shown(3, "gateCoolTime"));
  EXPECT_FALSE(takesTaps(3));
}

}  // namespace
