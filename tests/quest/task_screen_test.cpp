// The task screen: the panels filled in quest and gate mode, the chapter strip, the button rules, the draw a tap
// starts with its lock and picture cycle, and the screen opened through the main frame and rebuilt by pushes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZMainUi2/ZMainUi2View.h"
#include "ZQuest2/ZQuest2Cache.h"
#include "ZQuest2/ZQuest2Controller.h"
#include "ZQuest2/ZQuest2Model.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "common/ZProcessing.h"
#include "common/ZProgressBar.h"
#include "config/ZconfigLocation.h"
#include "me/ZmeModel.h"
#include "quest/quest_fixture.h"

namespace {

class TaskScreen : public QuestTest {
 protected:
  /// Battle 3 chapter 2 current, its three tasks with energies 4, 5 and 6; task 2 is done.
  void openQuests() {
    ZsockBusiness::handleMsg("2009|0|3`2^1~1~30~4^2~1~100~5^3~1~0~6`3^1~2~0~1");
    ZQuest2Controller::getInstance().popQuestPane(Zconfig::TASK_QUEST_TYPE);
    sent();
  }
};

}  // namespace

TEST_F(TaskScreen, QuestModeFillsEachPanelFromTheTableAndThePool) {
  openQuests();
  EXPECT_EQ(rt::child<rt::TextField>(*screen().view(), "questBattleName").text(), "赤壁");
  EXPECT_EQ(screen().tasKOrGate, Zconfig::TASK_QUEST_TYPE);
  const struct {
    int k;
    const char *name, *desc, *req, *xp, *silver, *sn, *caption;
  } cases[] = {
      {1, "探路", "探明前路", "4", "12", "35", "3-2-1", "30%"},
      {2, "扎营", "就地扎营", "5", "15", "35", "3-2-2", "100%"},
      {3, "破阵", "攻破敌阵", "6", "18", "200", "3-2-3", "0%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(text(c.k, "questName"), c.name);
    EXPECT_EQ(text(c.k, "questDesc"), c.desc);
    EXPECT_EQ(text(c.k, "questReq"), c.req);
    EXPECT_EQ(text(c.k, "questRWXp"), c.xp);
    EXPECT_EQ(text(c.k, "questRWMoney"), c.silver);
    EXPECT_EQ(text(c.k, "questDiff"), "1");
    EXPECT_EQ(text(c.k, "questSn"), c.sn);
    EXPECT_EQ(panel(c.k).finishBar->caption().text(), c.caption);
    EXPECT_EQ(panel(c.k).view()->y(), ZQuest2One::PANEL_HEIGHT * (c.k - 1));
    EXPECT_EQ(panel(c.k).isLast, c.k == 3);
    for (const char* on : {"xpImg", "questRWXp", "silverImg", "questRWMoney"}) EXPECT_TRUE(shown(c.k, on)) << on;
    for (const char* off : {"gateXpImg", "gateXpIncNum", "gateCoolTime"}) EXPECT_FALSE(shown(c.k, off)) << off;
    EXPECT_EQ(text(c.k, "btnText"), ZQuest2One::BTN_RUN);
  }
  // The done task is greyed; the others take taps. Panels past the chapter's last task are hidden.
  EXPECT_TRUE(takesTaps(1) && !greyed(1));
  EXPECT_TRUE(!takesTaps(2) && greyed(2));
  EXPECT_TRUE(takesTaps(3) && !greyed(3));
  EXPECT_FALSE(panel(4).view()->visible());
  EXPECT_FALSE(panel(5).view()->visible());
  EXPECT_EQ(screen().questScroll->viewPort()->numChildren(), 3);
  // The bar stands where the layout table puts it, and is full at 100.
  const auto bar = ZconfigLocation::QUEST().entry("finishBar");
  EXPECT_EQ(panel(1).finishBar->x(), bar.x);
  EXPECT_EQ(panel(1).finishBar->y(), bar.y);
  EXPECT_DOUBLE_EQ(panel(2).finishBar->progress(), 1.0);
  // Opening shows the list at its top, although the done task scrolled it while the screen was filled.
  EXPECT_EQ(screen().questScroll->verticalScrollPosition(), 0);
  EXPECT_EQ(screen().getZQuest2One(0), nullptr);
  EXPECT_EQ(screen().getZQuest2One(6), nullptr);
}

TEST_F(TaskScreen, ProgressBarClampsAndADoneTaskScrollsTheListOnePanel) {
  openQuests();
  panel(1).setFinishRate(140);
  EXPECT_DOUBLE_EQ(panel(1).finishBar->progress(), 1.0);
  EXPECT_EQ(panel(1).finishBar->caption().text(), "140%");
  ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 1)->progress = 100;
  panel(1).setTaskBtnShow();
  EXPECT_EQ(screen().questScroll->verticalScrollPosition(), ZQuest2One::PANEL_HEIGHT);
  EXPECT_FALSE(takesTaps(1));
  panel(1).setTaskEnable();
  EXPECT_TRUE(takesTaps(1) && !greyed(1));
}

TEST_F(TaskScreen, ChapterStripShowsEveryChapterWithTheCurrentOneAtItsLeftEdge) {
  const struct {
    const char* what;
    std::string list;
    uint32_t battle;
    int chapters, current;
    double steps;  // content x in chapter steps
  } cases[] = {
      {"the first of three", "3`1^1~1~0~1`2^1~2~0~1`3^1~2~0~1", 3, 3, 1, 0},
      {"the second of three", "3`1^1~2~0~1`2^1~1~0~1`3^1~2~0~1", 3, 3, 2, -1},
      {"the last of three, a step less", "3`1^1~2~0~1`2^1~2~0~1`3^1~1~0~1", 3, 3, 3, -1},
      {"the only chapter, a step to the right", "4`1^1~1~0~1", 4, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZQuest2Model::getInstance().clearModelData();
    ZsockBusiness::handleMsg("2009|0|" + c.list);
    screen().initQuestList(Zconfig::TASK_QUEST_TYPE);
    const auto& strip = *screen().chapterScroll()->viewPort();
    ASSERT_EQ(strip.numChildren(), c.chapters);
    const double step = screen().chapterButton(1)->width() * ZQuest2View::CHAP_STEP;
    for (int k = 1; k <= c.chapters; ++k) {
      const auto& btn = *screen().chapterButton(k);
      EXPECT_TRUE(btn.visible());
      EXPECT_DOUBLE_EQ(btn.x(), step * (k - 1));
      EXPECT_EQ(btn.alpha(), k == c.current ? 1 : 0.5);
    }
    EXPECT_DOUBLE_EQ(strip.x(), step * c.steps);
  }
  // A button made for a battle with more chapters is hidden when a battle with fewer is shown.
  EXPECT_FALSE(screen().chapterButton(2)->visible());
  EXPECT_EQ(rt::child<rt::TextField>(*screen().chapterButton(1), "chapTxt").text(), "独章");
}

TEST_F(TaskScreen, GateModeShowsTheGateTasksAndTheirButtonRules) {
  openQuests();
  screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
  EXPECT_EQ(screen().tasKOrGate, Zconfig::TASK_GATE_TYPE);
  EXPECT_EQ(rt::child<rt::TextField>(*screen().view(), "questBattleName").text(), "锁龙井");
  EXPECT_EQ(text(2, "questName"), "描述2");
  EXPECT_EQ(text(2, "questDesc"), "描述2");
  EXPECT_EQ(text(2, "questDiff"), ZQuest2One::GATE_DIFFICULTY);
  EXPECT_EQ(text(2, "questReq"), "3");
  EXPECT_EQ(text(2, "gateXpIncNum"), "20");
  EXPECT_EQ(text(2, "questSn"), "7-1-2");
  EXPECT_EQ(screen().questScroll->viewPort()->numChildren(), 5);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(panel(k).view()->visible());
    for (const char* off : {"xpImg", "questRWXp", "silverImg", "questRWMoney", "gateCoolTime"})
      EXPECT_FALSE(shown(k, off)) << off;
    for (const char* on : {"gateXpImg", "gateXpIncNum"}) EXPECT_TRUE(shown(k, on)) << on;
    EXPECT_EQ(text(k, "btnText"), ZQuest2One::BTN_RUN);
  }
  // A task with no cool time left takes taps at once; the reward task waits for the four before it.
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(takesTaps(k) && !greyed(k)) << k;
  EXPECT_TRUE(!takesTaps(5) && greyed(5));
  EXPECT_EQ(panel(5).isLast, true);

  // A gate task's draw checks the table's energy need and names the gate.
  ZmeModel::getInstance().setEnergyExp(2);
  press(*panel(2).btnLuckyDraw);
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 2);
  press(*panel(1).btnLuckyDraw);
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|2|7|1|1"});
}

TEST_F(TaskScreen, TapChecksTheEnergyThenDrawsAndSendsTwoSecondsLater) {
  openQuests();
  auto& me = ZmeModel::getInstance();
  me.setEnergyExp(3);  // task 1 needs 4
  press(*panel(1).btnLuckyDraw);
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 1);
  EXPECT_EQ(soundsOf(Zconfig::SE_LUCKY_DRAW), 0);
  EXPECT_FALSE(screen().drawLock());
  rt.advance(3000);
  EXPECT_TRUE(sent().empty());
  // Short of energy, the energy potion is offered over the screen; the player closes it before tapping again.
  auto& offer = ZItemUseAndBuy::getInstance();
  EXPECT_TRUE(offer.view()->visible());
  EXPECT_EQ(offer.goodId, Zconfig::BIG_ENERGY_DAN);
  offer.hide();

  me.setEnergyExp(4);
  ZQuest2Cache::getInstance().taskId = 0;
  const int clicks = clickSounds();
  tap(*panel(1).btnLuckyDraw);
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 1);
  EXPECT_EQ(soundsOf(Zconfig::SE_LUCKY_DRAW), 1);
  EXPECT_EQ(clickSounds(), clicks);
  EXPECT_EQ(ZQuest2Controller::getInstance().luckyObj, &panel(1));
  EXPECT_TRUE(panel(1).pictureCycleRunning());
  EXPECT_FALSE(greyed(1));
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS - 1);
  EXPECT_TRUE(sent().empty());
  rt.advance(1);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|1"});
  EXPECT_FALSE(screen().drawLock());
}

TEST_F(TaskScreen, NoTaskButtonReactsWhileADrawWaitsForItsRequest) {
  openQuests();
  ZmeModel::getInstance().setEnergyExp(50);
  press(*panel(1).btnLuckyDraw);
  EXPECT_TRUE(screen().drawLock());
  rt.advance(500);
  press(*panel(3).btnLuckyDraw);
  press(*panel(1).btnLuckyDraw);
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 1);
  EXPECT_EQ(soundsOf(Zconfig::SE_LUCKY_DRAW), 1);
  // The buttons keep their look meanwhile.
  EXPECT_TRUE(!greyed(1) && !greyed(3) && greyed(2));
  rt.advance(1500);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|1"});
  // Once sent, the next draw may start before the answer; a greyed button still takes no taps.
  tap(*panel(2).btnLuckyDraw);
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 1);
  press(*panel(3).btnLuckyDraw);
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 3);
  rt.advance(2000);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|3"});
}

TEST_F(TaskScreen, PictureCycleGoesOnWhereTheLastOneStoppedAndEndsAfterAHundredSteps) {
  openQuests();
  ZmeModel::getInstance().setEnergyExp(50);
  auto& p = panel(1);
  auto visiblePicture = [&] {
    std::string out;
    for (const char* n : {"rewardBoxImg", "rewardExpImg", "rewardSilverImg", "rewardMissImg"})
      if (shown(1, n)) out += n;
    return out;
  };
  press(*p.btnLuckyDraw);
  const char* order[] = {"rewardBoxImg", "rewardExpImg", "rewardSilverImg", "rewardMissImg"};
  for (int step = 0; step < 6; ++step) {
    rt.advance(ZQuest2One::PICTURE_MS);
    EXPECT_EQ(visiblePicture(), order[step % 4]) << step;
  }
  // The answer's picture stops the cycle on the step after exp.
  p.showRewardPicture(Zconfig::TASK_REWARD_MISS);
  EXPECT_FALSE(p.pictureCycleRunning());
  EXPECT_EQ(visiblePicture(), "rewardMissImg");
  rt.advance(2000);
  press(*p.btnLuckyDraw);
  rt.advance(ZQuest2One::PICTURE_MS);
  EXPECT_EQ(visiblePicture(), "rewardSilverImg");
  // Without an answer the cycle stops by itself after 100 steps, on its last picture.
  rt.advance(ZQuest2One::PICTURE_MS * (ZQuest2One::PICTURE_STEPS - 1));
  EXPECT_FALSE(p.pictureCycleRunning());
  const std::string last = visiblePicture();
  rt.advance(1000);
  EXPECT_EQ(visiblePicture(), last);
}

TEST_F(TaskScreen, RewardPictureByRewardType) {
  openQuests();
  const struct {
    int type;
    const char* picture;
  } cases[] = {
      {Zconfig::TASK_REWARD_EXP, "rewardExpImg"},   {Zconfig::TASK_REWARD_SILVER, "rewardSilverImg"},
      {Zconfig::TASK_REWARD_HERO, "rewardBoxImg"},  {Zconfig::TASK_REWARD_SKY_BOOK_FRA, "rewardBoxImg"},
      {Zconfig::TASK_REWARD_MISS, "rewardMissImg"}, {Zconfig::TASK_REWARD_GOOD, "rewardBoxImg"},
      {Zconfig::TASK_REWARD_GATE, "rewardBoxImg"},  {99, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    panel(1).showRewardPicture(c.type);
    for (const char* n : {"rewardBoxImg", "rewardExpImg", "rewardSilverImg", "rewardMissImg"})
      EXPECT_EQ(shown(1, n), std::string(n) == c.picture) << n;
  }
}

TEST_F(TaskScreen, MenuButtonOpensTheScreenInsideTheFrame) {
  ZsockBusiness::handleMsg("2009|0|3`2^1~1~0~4^2~1~0~5^3~1~0~6");
  ZmeModel::getInstance().setEnergyExp(50);
  auto& frame = ZMainUi2View::getInstance();
  tap(*frame.moduleMenu.btnQuest);
  // The screen, then the frame, then the screen's front layer, at the top of the root container.
  const auto& stage = *Zconfig::gameStage();
  const int n = stage.numChildren();
  ASSERT_GE(n, 3);
  EXPECT_EQ(stage.getChildAt(n - 3), screen().view().get());
  EXPECT_EQ(stage.getChildAt(n - 2), frame.view().get());
  EXPECT_EQ(stage.getChildAt(n - 1), screen().frontUi().get());
  EXPECT_TRUE(screen().view()->visible() && screen().frontUi()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
  EXPECT_EQ(text(3, "questName"), "破阵");
  // The task takes a finger's tap on the stage.
  tap(*panel(2).btnLuckyDraw);
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|2"});

  tap(*frame.moduleMenu.btnHome);
  EXPECT_FALSE(screen().view()->visible() || screen().frontUi()->visible());
  // The title does nothing in quest mode.
  press(rt::child<rt::DisplayObject>(*screen().view(), "battleNameBtn"));
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
}

TEST_F(TaskScreen, NewChapterAndDifficultyPushesRebuildTheScreenInQuestModeAtTheTop) {
  openQuests();
  for (const char* push : {"2007|0|3`2^3~1~100~6", "2021|0|3`2^3~1~40~6"}) {
    SCOPED_TRACE(push);
    screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
    screen().questScroll->setVerticalScrollPosition(300);
    ZsockBusiness::handleMsg(push);
    EXPECT_EQ(screen().tasKOrGate, Zconfig::TASK_QUEST_TYPE);
    EXPECT_EQ(text(3, "questName"), "破阵");
    EXPECT_FALSE(panel(4).view()->visible());
    EXPECT_EQ(screen().questScroll->verticalScrollPosition(), 0);
  }
  EXPECT_EQ(panel(3).finishBar->caption().text(), "40%");
  EXPECT_TRUE(takesTaps(3));
}

TEST_F(TaskScreen, MovesOutOnceAndBackOnce) {
  openQuests();
  auto& s = screen();
  s.moveOut();
  s.moveOut();
  EXPECT_EQ(s.view()->x(), Zconfig::moveOutOffsetX);
  EXPECT_EQ(s.frontUi()->x(), Zconfig::moveOutOffsetX);
  s.moveIn();
  s.moveIn();
  EXPECT_EQ(s.view()->x(), 0);
  EXPECT_EQ(s.frontUi()->x(), 0);
}
