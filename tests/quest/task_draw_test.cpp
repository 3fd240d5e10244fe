// The task draw's answer: the gains toast per reward type, the new progress, totals and buttons, won cards and
// goods, and the error branch that puts the tapped panel back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZMall2/ZMall2Model.h"
#include "ZQuest2/ZQuest2Cache.h"
#include "ZQuest2/ZQuest2Controller.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zgate2Task/Zgate2TaskOne.h"
#include "ZgateReward/ZgateRewardView.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zgood/ZgoodCardUiView.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZProgressBar.h"
#include "common/ZTips.h"
#include "common/Zsock.h"
#include "me/ZmeModel.h"
#include "quest/quest_fixture.h"

namespace {

class TaskDraw : public QuestTest {
 protected:
  void SetUp() override {
    rt.fetcher.files[Zcommon::getResourceUrl("mp3", Zconfig::SE_GET_REWARDS)] = "ID3";
    QuestTest::SetUp();
    // Chapter 2 of battle 3 with all five tasks, so that the fifth panel stands in the list.
    std::string tasks = "[";
    for (int k = 1; k <= 5; ++k)
      tasks += std::string(k > 1 ? "," : "") + R"({"battleId":3,"chapterId":2,"taskId":)" + std::to_string(k) +
               R"(,"taskName":"任务)" + std::to_string(k) + R"("})";
    ASSERT_EQ(Zprototype::makeRecords("ZtaskPrototype", tasks + "]"), 5);
  }

  /// Battle 3 chapter 2 current: tasks 1 to 5 with energies 4 to 8; task 2 is done.
  void openQuests() {
    ZsockBusiness::handleMsg("2009|0|3`2^1~1~30~4^2~1~100~5^3~1~0~6^4~1~0~7^5~1~0~8");
    ZQuest2Controller::getInstance().popQuestPane(Zconfig::TASK_QUEST_TYPE);
    sent();
  }
  /// Taps a task button with energy to spare and lets the request go.
  void draw(int k) {
    ZmeModel::getInstance().setEnergyExp(100);
    press(*panel(k).btnLuckyDraw);
    rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
    sent();
  }
  /// The answer of a draw: progress, mount bonuses, reward, totals and the echoed task.
  static std::string answer(int progress, const std::string& bonus, const std::string& reward,
                            const std::string& totals, const std::string& echo) {
    return "2003|0|" + std::to_string(progress) + "|" + bonus + "|" + reward + "|" + totals + "|" + echo;
  }
  static const std::string& toast() { return ZTips::getInstance().msg(); }
  static bool toastShown() { return ZTips::getInstance().view().visible(); }
};

}  // namespace

TEST_F(TaskDraw, ExpSilverAndMissShowTheGainsWithZeroPartsLeftOut) {
  const struct {
    const char* what;
    int type;  // task kind
    int task;
    std::string bonus, reward, toast;
  } cases[] = {
      {"exp with a silver bonus", Zconfig::TASK_QUEST_TYPE, 2, "0`3", "1`10", "获得XP:15+10，银币:35+3"},
      {"silver with an exp bonus", Zconfig::TASK_QUEST_TYPE, 1, "4`0", "2`7", "获得XP:12+4，银币:35+7"},
      {"a miss on the fifth task", Zconfig::TASK_QUEST_TYPE, 5, "0`0", "5", "获得XP:24，银币:200"},
      {"every part at once", Zconfig::TASK_QUEST_TYPE, 3, "2`1", "1`8", "获得XP:18+2+8，银币:35+1"},
      {"an empty bonus field", Zconfig::TASK_QUEST_TYPE, 3, "", "5", "获得XP:18，银币:35"},
      {"gate silver: base 0, then the extra", Zconfig::TASK_GATE_TYPE, 2, "0`0", "2`50", "获得XP:20，银币:0+50"},
      {"gate exp from the table", Zconfig::TASK_GATE_TYPE, 4, "5`0", "1`3", "获得XP:40+5+3，银币:0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openQuests();
    if (c.type == Zconfig::TASK_GATE_TYPE) screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
    ZTips::getInstance().hide();
    const std::string echo =
        c.type == Zconfig::TASK_GATE_TYPE ? "2`7`1`" + std::to_string(c.task) : "1`3`2`" + std::to_string(c.task);
    ZsockBusiness::handleMsg(answer(40, c.bonus, c.reward, "0`0", echo));
    EXPECT_EQ(toast(), c.toast);
    EXPECT_TRUE(toastShown());
  }
}

TEST_F(TaskDraw, SuccessStoresProgressAndTotalsAndShowsTheRewardOnTheTappedPanel) {
  openQuests();
  auto& me = ZmeModel::getInstance();
  me.setMoney(9999);
  draw(1);
  ASSERT_TRUE(panel(1).pictureCycleRunning());
  ZsockBusiness::handleMsg(answer(60, "0`0", "1`5", "1200`500", "1`3`2`1"));
  EXPECT_EQ(ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 1)->progress, 60u);
  EXPECT_EQ(me.lvExp(), 1200u);
  EXPECT_EQ(me.money(), 500);
  EXPECT_FALSE(panel(1).pictureCycleRunning());
  EXPECT_EQ(panel(1).finishBar->caption().text(), "60%");
  EXPECT_TRUE(takesTaps(1) && !greyed(1));
  EXPECT_EQ(screen().questScroll->verticalScrollPosition(), 0);

  // The totals are the server's; a negative silver total leaves the account at 0.
  ZsockBusiness::handleMsg(answer(70, "0`0", "5", "1300`-20", "1`3`2`1"));
  EXPECT_EQ(me.lvExp(), 1300u);
  EXPECT_EQ(me.money(), 0);
}

TEST_F(TaskDraw, ATaskBroughtToAHundredIsGreyedAndScrollsTheListPerDoneTask) {
  const struct {
    const char* what;
    int task;
    bool fifthDone;
    double scrolled;  // in panels
  } cases[] = {
      {"task 3 done, task 5 open", 3, false, 1},
      {"task 3 done, task 5 done too", 3, true, 2},
      {"task 5 done: its rule runs twice", 5, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openQuests();
    if (c.fifthDone) ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 5)->progress = 100;
    draw(c.task);
    ZsockBusiness::handleMsg(answer(100, "0`0", "5", "0`0", "1`3`2`" + std::to_string(c.task)));
    EXPECT_TRUE(!takesTaps(c.task) && greyed(c.task));
    EXPECT_EQ(panel(c.task).finishBar->caption().text(), "100%");
    EXPECT_DOUBLE_EQ(screen().questScroll->verticalScrollPosition(), c.scrolled * ZQuest2One::PANEL_HEIGHT);
  }
}

TEST_F(TaskDraw, AWonCardJoinsItsPoolAndShowsInThePopupWithTheGains) {
  const struct {
    const char* what;
    std::string reward;
    int instance;
  } cases[] = {
      {"hero", "3`202`3`1`0`10`4`普", 3},
      {"item", "4`501`11`3`33`6`60", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openQuests();
    ZTips::getInstance().setMsg("");
    const int sounds = soundsOf(Zconfig::SE_GET_REWARDS);
    draw(2);
    ZsockBusiness::handleMsg(answer(100, "7`9", c.reward, "0`0", "1`3`2`2"));
    std::shared_ptr<ZcardModelInterface> card;
    if (c.reward[0] == '3') card = ZheroCardModel2::getInstance().getHeroModel(c.instance);
    else card = ZitemModel::getInstance().getItemOne(c.instance);
    ASSERT_TRUE(card);
    EXPECT_EQ(ZcardView2::getInstance().card(), card);
    EXPECT_EQ(ZcardView2::getInstance().getShowType(), Zconfig::CARD_REWARD_SHOW);
    const expSilverGain& g = ZcardModelCache::getInstance().gain();
    EXPECT_EQ((std::vector<int>{g.expChange, g.expHorseChange, g.silverChange, g.silverHorseChange}),
              (std::vector<int>{15, 7, 35, 9}));
    EXPECT_EQ(soundsOf(Zconfig::SE_GET_REWARDS), sounds + 1);
    EXPECT_EQ(toast(), "");  // a card shows its gains in the popup, not as a toast
  }

  // A card the pool already holds is updated in place, and the popup shows that same card.
  const auto before = ZheroCardModel2::getInstance().getHeroModel(3);
  ZsockBusiness::handleMsg(answer(100, "0`0", "3`202`3`2`0`10`4`普", "0`0", "1`3`2`2"));
  EXPECT_EQ(ZheroCardModel2::getInstance().getHeroModel(3), before);
  EXPECT_EQ(ZcardView2::getInstance().card(), before);
}

TEST_F(TaskDraw, AWonPotionIsCountedAndOtherGoodsOnlyShow) {
  openQuests();
  auto& goods = ZMall2Model::getInstance();
  const int sounds = soundsOf(Zconfig::SE_GET_REWARDS);
  const struct {
    int good;
    int added;
    int offered;  // the use-or-buy popup's good afterwards
  } cases[] = {{Zconfig::BIG_ENERGY_DAN, 1, Zconfig::BIG_ENERGY_DAN},
               {Zconfig::BIG_STRENGTH_DAN, 1, Zconfig::BIG_STRENGTH_DAN},
               {18, 0, Zconfig::BIG_STRENGTH_DAN}};
  auto& popup = ZgoodCardUiView::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.good);
    popup.hide();
    const int owned = goods.getGoodNum(c.good);
    ZsockBusiness::handleMsg(answer(50, "0`0", "6`" + std::to_string(c.good), "0`0", "1`3`2`1"));
    EXPECT_EQ(goods.getGoodNum(c.good), owned + c.added);
    EXPECT_TRUE(popup.view()->visible());
    EXPECT_EQ(ZItemUseAndBuy::getInstance().goodId, c.offered);
  }
  EXPECT_EQ(soundsOf(Zconfig::SE_GET_REWARDS), sounds);
  EXPECT_EQ(toast(), "");
}

TEST_F(TaskDraw, GateRewardAndUnknownTypesShowNoRewardButStillApplyTheAnswer) {
  for (const char* reward : {"7", "9`1", "", "x"}) {
    SCOPED_TRACE(reward);
    openQuests();
    ZTips::getInstance().setMsg("");
    draw(1);
    ZsockBusiness::handleMsg(answer(80, "0`0", reward, "77`88", "1`3`2`1"));
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 1)->progress, 80u);
    EXPECT_EQ(ZmeModel::getInstance().money(), 88);
    EXPECT_EQ(panel(1).finishBar->caption().text(), "80%");
    EXPECT_TRUE(takesTaps(1));
  }
}

TEST_F(TaskDraw, AnAnswerForATaskOutsideThePoolChangesOnlyTheTotals) {
  openQuests();
  ZsockBusiness::handleMsg(answer(50, "0`0", "1`4", "10`20", "1`3`9`4"));
  EXPECT_EQ(toast(), "获得XP:0+4，银币:35");
  EXPECT_EQ(ZmeModel::getInstance().money(), 20);
  EXPECT_EQ(ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 1)->progress, 30u);
  // An echo without a task number reaches no panel.
  ZsockBusiness::handleMsg("2003|0|50");
  EXPECT_EQ(ZmeModel::getInstance().money(), 0);
}

TEST_F(TaskDraw, AFailedDrawPutsTheTappedPanelBackAndChangesNothingElse) {
  const struct {
    const char* result;
    const char* toast;
  } cases[] = {
      {"-30001", "该任务已经完成了"},
      {"-30003", "请先完成前面四个任务"},
      {"-30000", "精力不足"},
      {"-39999", "未定义错误"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    openQuests();
    auto& me = ZmeModel::getInstance();
    me.setMoney(321);
    draw(3);
    ASSERT_TRUE(panel(3).pictureCycleRunning());
    ZsockBusiness::handleMsg(std::string("2003|") + c.result + "|100|0`0|1`5|1`1|1`3`2`3");
    EXPECT_EQ(toast(), c.toast);
    EXPECT_TRUE(toastShown());
    EXPECT_FALSE(panel(3).pictureCycleRunning());
    EXPECT_TRUE(shown(3, "rewardBoxImg"));
    EXPECT_TRUE(takesTaps(3) && !greyed(3));
    EXPECT_EQ(ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 3)->progress, 0u);
    EXPECT_EQ(me.money(), 321);
    EXPECT_EQ(panel(3).finishBar->caption().text(), "0%");
    // Only energy out goes on to offer the energy potion.
    const auto& offer = ZItemUseAndBuy::getInstance();
    EXPECT_EQ(offer.view()->visible(), std::string(c.result) == "-30000");
    if (offer.view()->visible()) {
      EXPECT_EQ(offer.goodId, Zconfig::BIG_ENERGY_DAN);
    }
    ZItemUseAndBuy::getInstance().hide();
  }
}

TEST_F(TaskDraw, EnergyOutOnAnyMessageRunsTheErrorBranchWithoutATap) {
  // Before any tap only the toast shows.
  ZsockBusiness::handleMsg("5003|-30000");
  EXPECT_EQ(toast(), "精力不足");
  EXPECT_EQ(ZQuest2Cache::getInstance().taskId, 0);
}

TEST_F(TaskDraw, TheAnswerMovesTheBeginnerGuideOnFromItsDrawStep) {
  openQuests();
  auto& guide = ZbeginnerGuildModel::getInstance();
  ZsockBusiness::handleMsg("2022|0");
  ZbeginnerGuildControl::getInstance().doBenginnerGuild(2);
  ASSERT_EQ(guide.getNowGuild(), 3);
  ZsockBusiness::handleMsg(answer(40, "0`0", "5", "0`0", "1`3`2`1"));
  EXPECT_EQ(guide.getNowGuild(), 4);
  ZsockBusiness::handleMsg(answer(50, "0`0", "5", "0`0", "1`3`2`1"));
  EXPECT_EQ(guide.getNowGuild(), 5);
  // A failed draw leaves the guide where it is.
  ZsockBusiness::handleMsg("2003|-30001");
  EXPECT_EQ(guide.getNowGuild(), 5);
}

TEST_F(TaskDraw, AfterTheAnswerTheTappedButtonTakesTapsAndDrawsAgain) {
  openQuests();
  draw(1);
  ZsockBusiness::handleMsg(answer(40, "0`0", "1`1", "0`0", "1`3`2`1"));
  press(*panel(1).btnLuckyDraw);
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|1"});
  ZsockBusiness::handleMsg("2003|-30000");
  press(*panel(1).btnLuckyDraw);
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|1"});
}

TEST_F(TaskDraw, AGateDrawStoresTheTasksProgressAndRenewsTheRewardTasksButton) {
  openQuests();
  ZsockBusiness::handleMsg("8000|0|7`1^1~100~0~0^2~0~0~0^3~100~0~0^4~100~0~0^5~0~0~0");
  screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
  ASSERT_FALSE(takesTaps(5));
  draw(2);
  ZsockBusiness::handleMsg(answer(100, "0`0", "2`5", "0`0", "2`7`1`2"));
  const auto* task = Zgate2TaskModel::getInstance().getZgate2TaskOne(7, 1, 2);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->getFinishRate(), 100u);
  EXPECT_EQ(panel(2).finishBar->caption().text(), "100%");
  // The four tasks before it are done, so the reward task opens.
  EXPECT_TRUE(takesTaps(5) && !greyed(5));

  // The reward task's last step opens the chapter reward dialog for the echoed gate and chapter.
  draw(5);
  ZsockBusiness::handleMsg(answer(100, "0`0", "7", "0`0", "2`7`1`5"));
  auto& dialog = ZgateRewardView::getInstance();
  EXPECT_TRUE(dialog.view()->visible());
  EXPECT_EQ(dialog.getGateId(), 7);
  EXPECT_EQ(dialog.getGateChapterId(), 1);
  EXPECT_EQ(text(5, "btnText"), ZQuest2One::BTN_REWARD);
}

TEST_F(TaskDraw, ADrawSendsWhatWasTappedThoughAPushRefillsThePanelMeanwhile) {
  openQuests();
  ZmeModel::getInstance().setEnergyExp(100);
  ASSERT_EQ(Zprototype::makeRecords("ZtaskPrototype", R"([{"battleId":3,"chapterId":1,"taskId":1,"taskName":"旧"}])"),
            1);
  press(*panel(1).btnLuckyDraw);
  // A new chapter arrives during the two seconds and refills panel 1 with chapter 1 of battle 3.
  ZsockBusiness::handleMsg("2007|0|3`1^1~0~0~4");
  ASSERT_EQ(panel(1).cid, 1u);
  rt.advance(Zconfig::QUEST_MOVIE_PLAY_MS);
  EXPECT_EQ(sent(), std::vector<std::string>{"2003|1|3|2|1"});
  // Its answer updates the task in the pool, and no panel: none shows that task now.
  ZsockBusiness::handleMsg(answer(70, "0`0", "1`1", "0`0", "1`3`2`1"));
  EXPECT_EQ(ZQuest2Model::getInstance().getMissionInfoPool(3, 2, 1)->progress, 70u);
  EXPECT_EQ(panel(1).finishBar->caption().text(), "0%");
  EXPECT_TRUE(ZQuest2Controller::getInstance().unansweredDraws().empty());
}

TEST_F(TaskDraw, AnErrorAnswerPutsBackThePanelOfTheOldestUnansweredDraw) {
  openQuests();
  draw(1);
  draw(3);
  // The second draw's answer comes first by its echo; the error that follows belongs to the first draw.
  ZsockBusiness::handleMsg(answer(40, "0`0", "5", "0`0", "1`3`2`3"));
  EXPECT_FALSE(panel(3).pictureCycleRunning());
  ASSERT_TRUE(panel(1).pictureCycleRunning());
  ZsockBusiness::handleMsg("2003|-30001");
  EXPECT_FALSE(panel(1).pictureCycleRunning());
  EXPECT_TRUE(shown(1, "rewardBoxImg"));
  EXPECT_TRUE(ZQuest2Controller::getInstance().unansweredDraws().empty());

  // With nothing unanswered an error shows only its toast: the last tapped panel keeps its cycle.
  press(*panel(4).btnLuckyDraw);
  ZsockBusiness::handleMsg("2003|-30001");
  EXPECT_TRUE(panel(4).pictureCycleRunning());
}

TEST_F(TaskDraw, ANewConnectionAndALostGateDropTheDrawsTheyAnswer) {
  openQuests();
  draw(1);
  ZsockBusiness::handleMsg("8000|0|7`1^1~0~0~0^2~0~0~0");
  screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
  draw(2);
  ASSERT_EQ(ZQuest2Controller::getInstance().unansweredDraws().size(), 2u);
  // The lost gate task names its draw; the quest draw stays waited for.
  ZsockBusiness::handleMsg("8005|0|2|7|1|2");
  const std::vector<ZQuest2Controller::Draw> left{{.kind = 1, .id = 3, .chapterId = 2, .taskId = 1}};
  EXPECT_EQ(std::vector(ZQuest2Controller::getInstance().unansweredDraws().begin(),
                        ZQuest2Controller::getInstance().unansweredDraws().end()),
            left);
  rt.socket()->serverClose();
  Zsock::getSock().connectSrv();
  rt.socket()->acceptConnect();
  EXPECT_TRUE(ZQuest2Controller::getInstance().unansweredDraws().empty());
}

TEST_F(TaskDraw, AShortChapterNeverScrollsIntoEmptySpace) {
  ASSERT_EQ(Zprototype::makeRecords("ZtaskPrototype", R"([{"battleId":4,"chapterId":1,"taskId":1,"taskName":"甲"},
    {"battleId":4,"chapterId":1,"taskId":2,"taskName":"乙"}])"),
            2);
  ZsockBusiness::handleMsg("2009|0|4`1^1~1~0~3^2~1~100~3");
  auto& me = ZmeModel::getInstance();
  me.battleId = 4;
  me.chapterId = 1;
  ZQuest2Controller::getInstance().popQuestPane(Zconfig::TASK_QUEST_TYPE);
  draw(1);
  // Both tasks done; the two panels fill the list, so there is nowhere to scroll to.
  ZsockBusiness::handleMsg(answer(100, "0`0", "5", "0`0", "1`4`1`1"));
  EXPECT_TRUE(greyed(1) && greyed(2));
  EXPECT_EQ(screen().questScroll->verticalScrollPosition(), 0);
}

TEST_F(TaskDraw, AGateTaskWithoutACoolTimeTakesTapsAgainAtOnce) {
  // The fixture's gate tasks have no cool time in the table: a draw below 100 leaves nothing to wait for.
  openQuests();
  ZsockBusiness::handleMsg("8000|0|7`1^1~0~0~0^2~0~0~0");
  screen().initQuestList(Zconfig::TASK_GATE_TYPE, 7);
  draw(2);
  ZsockBusiness::handleMsg(answer(60, "0`0", "5", "0`0", "2`7`1`2"));
  EXPECT_TRUE(takesTaps(2) && !greyed(2));
  EXPECT_FALSE(shown(2, "gateCoolTime"));
  // An answer for a task the pool lacks changes no panel's countdown.
  ZsockBusiness::handleMsg(answer(60, "0`0", "5", "0`0", "2`7`1`4"));
  EXPECT_TRUE(takesTaps(2));
}
