// The player information panel: the first energy request, the recovery countdowns and their refresh requests,
// the energy and strength updates with their result rule, the statistics and bonus texts, the tabs, the OK
// button and the moves.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZUserInfo2/ZbattleInfoModel.h"
#include "common/ZTips.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZerrCode.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// A recovery field shows this text before its first update and whenever its moment is 0. A
// countdown that runs out ends on "0秒" instead, so the two end states can be told apart.
constexpr const char* FULL = "已达最大值";

// Tests feed server messages in with msg(), move the clock with seconds() and read the result back
// from the artwork's text fields. requests() hands over what was sent since its last call, so a
// check on it also clears the list for the next one.
class UserInfo : public MainUiTest {
 protected:
  // The gap makes a mix-up of the two clocks visible: a moment 300 seconds ahead, measured against
  // the local clock, would show 5分40秒 instead of 5分0秒.
  void SetUp() override {
    MainUiTest::SetUp();
    // The server 40 seconds ahead of this machine: the moments below are server moments.
    Ztime::setTimeGap({"0", std::to_string(rt.clock.epochMs() / 1000 + 40)});
  }

  // The first call creates the panel, and creating it sends the energy request. A test that counts
  // requests has to get past that call first.
  static ZUserInfo2View& panel() { return ZUserInfo2View::getInstance(); }
  static uint32_t now() { return Ztime::getNowExpireSecond(); }
  // Gives an absolute moment in server seconds, fixed when it is called. Build it right before the
  // message that carries it, because time passed in between shortens the countdown.
  static std::string at(uint32_t seconds) { return std::to_string(now() + seconds); }
  // A message is code, result and data fields parted by "|"; a field may hold a group of values
  // parted by "`".
  static void msg(const std::string& text) { ZsockBusiness::handleMsg(text); }
  // Reads the text field inside the artwork, so a test sees what the player sees and not only what
  // the model holds.
  static std::string basic(const char* name) { return rt::child<rt::TextField>(*panel().basicUi.view, name).text(); }
  static std::string stat(const char* name) { return panel().statField(name).text(); }

  /// The panel made, with its first request forgotten.
  void makePanel() {
    (void)panel();
    (void)requests();
  }
  /// Advances the clock one second at a time.
  void seconds(int n) {
    // Steps of one second let a countdown tick once per step, as it would in play, instead of
    // meeting one long jump.
    for (int i = 0; i < n; ++i) rt.advance(1000);
  }
};

// Calls panel() directly, because makePanel() would throw away the request that is checked here.
TEST_F(UserInfo, MakingThePanelAsksForTheEnergyOnceAndEveryRecoveryFieldStartsFull) {
  (void)panel();
  // Comparing the whole list also proves that no strength request (2006) goes out at creation.
  EXPECT_EQ(requests(), std::vector<std::string>{"2005"});
  for (const char* name : {"nextEnergyBack", "allEnergyBack", "nextPhysicalBack", "allPhysicalBack"})
    EXPECT_EQ(basic(name), FULL) << name;
  EXPECT_FALSE(panel().view()->visible());
  EXPECT_FALSE(panel().frontUi()->visible());
  // The full values tick without end and never ask for anything.
  seconds(5);
  EXPECT_EQ(basic("nextPhysicalBack"), FULL);
  EXPECT_TRUE(requests().empty());
}

// The message carries the value, the moment of the next point and the moment of the full value.
// Only the countdown to the next point ends in a request.
TEST_F(UserInfo, EnergyUpdateShowsTheValueAndCountsDownThenAsksOnceForTheNext) {
  makePanel();
  // The maximum is not part of the message; the field joins it to the value, 25 and 60 giving
  // "25/60".
  ZmeModel::getInstance().energyMaxExp = 60;
  msg("2005|0|25|" + at(300) + "|" + at(3000));
  EXPECT_EQ(ZmeModel::getInstance().energyExp(), 25);
  EXPECT_EQ(basic("energy"), "25/60");
  EXPECT_EQ(basic("nextEnergyBack"), "5分0秒");
  EXPECT_EQ(basic("allEnergyBack"), "50分0秒");
  seconds(1);
  EXPECT_EQ(basic("nextEnergyBack"), "4分59秒");
  EXPECT_EQ(basic("allEnergyBack"), "49分59秒");
  // 299 of the 300 seconds have now passed, so one tick is left.
  seconds(298);
  EXPECT_TRUE(requests().empty()) << "nothing is asked before the last tick";
  seconds(1);
  EXPECT_EQ(requests(), std::vector<std::string>{"2005"});
  EXPECT_EQ(basic("nextEnergyBack"), "0秒") << "the field keeps the text of its last tick";
  seconds(10);
  EXPECT_TRUE(requests().empty()) << "one request per run";
  // The full-value countdown reaches its end without a request.
  seconds(3000 - 310);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(basic("allEnergyBack"), "0秒");

  // A new update restarts both countdowns: the run it replaces asks for nothing.
  msg("2005|0|26|" + at(10) + "|" + at(100));
  seconds(5);
  // Sent halfway through the first ten-second run. Had that run kept ticking, it would end five
  // seconds into the nine that follow and its request would show up.
  msg("2005|0|27|" + at(10) + "|" + at(100));
  seconds(9);
  EXPECT_TRUE(requests().empty());
  // The tenth second of the second run, which brings the single request.
  seconds(1);
  EXPECT_EQ(requests(), std::vector<std::string>{"2005"});
}

TEST_F(UserInfo, StrengthUpdatesTheRecoveryFieldsByTheirTimes) {
  makePanel();
  ZmeModel::getInstance().physicalMaxExp = 20;
  // A time in seconds from now, or the moment 0 (full).
  constexpr int64_t ZERO = INT64_MIN;
  // ZERO has to be caught before the addition, as it is a marker and not an offset. The sum is
  // signed 64-bit, so -5 gives a moment five seconds in the past.
  const auto moment = [](int64_t fromNow) {
    return fromNow == ZERO ? std::string("0") : std::to_string(int64_t(now()) + fromNow);
  };
  // The texts are those expected right after the message; the requests are those collected over
  // the three seconds that follow.
  struct Case {
    int64_t next, all;
    const char* nextText;
    const char* allText;
    std::vector<std::string> requestsAfter3s;
  };
  const std::vector<Case> cases = {
      {ZERO, ZERO, FULL, FULL, {}},        // full: nothing to wait for, nothing asked
      {2, 62, "2秒", "1分2秒", {"2006"}},  // the next point comes within the three seconds
      {120, ZERO, "2分0秒", FULL, {}},     // the full time of 0 shows full from the start
      {-5, 5, "0秒", "5秒", {}},           // a passed moment shows no time left and never asks
  };
  // The cases share one panel and one clock, so each message also replaces what the case before
  // left running. The 120-second countdown, for instance, still has 117 seconds to go when the
  // last case arrives.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextText + std::string(" / ") + c.allText);
    msg("2006|0|7|" + moment(c.next) + "|" + moment(c.all));
    EXPECT_EQ(ZmeModel::getInstance().physicalExp(), 7);
    EXPECT_EQ(basic("physical"), "7/20");
    EXPECT_EQ(basic("nextPhysicalBack"), c.nextText);
    EXPECT_EQ(basic("allPhysicalBack"), c.allText);
    // Three seconds carry the 2-second countdown past its end, while the 120-second one stays far
    // from it.
    seconds(3);
    EXPECT_EQ(requests(), c.requestsAfter3s);
    // Checking both fields here works because the one case with a next moment of 0 also has a full
    // moment of 0. A new case with only the first at 0 would need its own check.
    if (c.next == ZERO) {
      EXPECT_EQ(basic("nextPhysicalBack"), FULL);
      EXPECT_EQ(basic("allPhysicalBack"), FULL);
    }
  }
}

TEST_F(UserInfo, AnUpdateWhoseResultIsNotExactlyZeroIsAToastAndChangesNothing) {
  makePanel();
  ZmeModel::getInstance().energyMaxExp = 60;
  // An accepted update as the baseline. The clock stands still afterwards, so 100 seconds must
  // keep reading 1分40秒 as long as the refused messages leave the countdown alone.
  msg("2005|0|30|" + at(100) + "|" + at(200));
  // The dispatcher lets these through as success; the energy and strength handlers want the text "0".
  for (const char* result : {"", "00", "0.0"}) {
    SCOPED_TRACE(std::string("result \"") + result + "\"");
    // Hides the toast of the round before, so the visible one below must come from this result.
    ZTips::getInstance().hide();
    // The value 5 and the moments 10 and 20 differ from the baseline, so anything taken over from
    // a refused message would show in the checks.
    for (const char* code : {"2005", "2006"}) msg(std::string(code) + "|" + result + "|5|" + at(10) + "|" + at(20));
    EXPECT_TRUE(ZTips::getInstance().view().visible());
    EXPECT_EQ(ZTips::getInstance().msg(), ZerrCode::getMsg(std::string_view(result)));
    EXPECT_EQ(ZmeModel::getInstance().energyExp(), 30);
    EXPECT_EQ(basic("energy"), "30/60");
    EXPECT_EQ(basic("nextEnergyBack"), "1分40秒");
    // No strength update was ever accepted here, so the field still has its starting text.
    EXPECT_EQ(basic("nextPhysicalBack"), FULL);
  }
}

TEST_F(UserInfo, BattleStatisticsFillTheStatisticsFields) {
  makePanel();
  struct Case {
    std::string attack, defence, bonus;
    std::vector<std::pair<const char*, const char*>> shown;
  };
  // The attack group holds attacks, wins, win rate, plundered silver and fragment count; the
  // defence group attacks suffered, successes, success rate and silver. The bonus group holds
  // experience, money, energy and strength. The panel adds the percent sign and the cap, so "20"
  // becomes "20% (最大加成100%)".
  const std::vector<Case> cases = {
      {"12`9`75`3400`6",
       "8`5`62`900",
       "20`10`5`0",
       {{"atkCount", "12"},
        {"atkWinCount", "9"},
        {"atkWinRate", "75%"},
        {"reaveMaterialMoneyTotal", "3400"},
        {"reaveMaterialCount", "6"},
        {"beAtkCount", "8"},
        {"defSucCount", "5"},
        {"defSucRate", "62%"},
        {"defSucGetMoney", "900"},
        {"expGetExp", "20% (最大加成100%)"},
        {"expGetMoney", "10% (最大加成100%)"},
        {"energyRecoverSpd", "5% (最大加成50%)"},
        {"physicalRecoverSpd", "0% (最大加成50%)"}}},
      // Three parts of the attack group: the fragment-plunder silver and count read 0; so do unreadable parts.
      {"4`1`25",
       "x`2",
       "",
       {{"atkCount", "4"},
        {"atkWinRate", "25%"},
        {"reaveMaterialMoneyTotal", "0"},
        {"reaveMaterialCount", "0"},
        {"beAtkCount", "0"},
        {"defSucCount", "2"},
        {"defSucRate", "0%"},
        {"expGetExp", "0% (最大加成100%)"},
        {"physicalRecoverSpd", "0% (最大加成50%)"}}},
  };
  // The short case runs on the panel the full case has filled, so its zeros prove that old values
  // are overwritten: the silver goes from 3400 to 0 and the success rate from 62% to 0%.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    msg("2017|0|" + c.attack + "|" + c.defence + "|" + c.bonus);
    for (const auto& [name, text] : c.shown) EXPECT_EQ(stat(name), text) << name;
  }
  // A message with no data fields at all.
  msg("2017|0");
  // The count was 4 before this message, so missing groups reset the fields instead of leaving
  // them.
  EXPECT_EQ(stat("atkCount"), "0");
  EXPECT_EQ(ZbattleInfoModel::getInstance().getDefSucGetMoney(), 0);
}

// The two messages word the bonus differently: 4004 gives full-width brackets without a space,
// 2017 plain brackets after a space. The text therefore shows which of them wrote last.
TEST_F(UserInfo, HorseBonusesAndBattleStatisticsShareTheBonusFieldsAndTheLastStands) {
  makePanel();
  msg("4004|0|20|10|5|0");
  EXPECT_EQ(stat("expGetExp"), "20%（最大加成100%）");
  EXPECT_EQ(stat("expGetMoney"), "10%（最大加成100%）");
  EXPECT_EQ(stat("energyRecoverSpd"), "5%（最大加成50%）");
  EXPECT_EQ(stat("physicalRecoverSpd"), "0%（最大加成50%）");
  msg("2017|0|1`1`100`0`0|0`0`0`0|30`40`15`25");
  EXPECT_EQ(stat("expGetExp"), "30% (最大加成100%)");
  EXPECT_EQ(stat("physicalRecoverSpd"), "25% (最大加成50%)");
  msg("4004|0|7|8|9|10");
  EXPECT_EQ(stat("expGetExp"), "7%（最大加成100%）");
  EXPECT_EQ(stat("physicalRecoverSpd"), "10%（最大加成50%）");
  EXPECT_EQ(stat("atkWinRate"), "100%") << "the horses' bonuses touch only the bonus fields";

  // A failed result is a toast from the dispatcher; the handler's own test refuses results that are no 0.
  ZTips::getInstance().hide();
  // Had the values of 1 been accepted, the field would read 1% instead of the 7% from the message
  // before.
  msg("4004|-1|1|1|1|1");
  EXPECT_TRUE(ZTips::getInstance().view().visible());
  EXPECT_EQ(stat("expGetExp"), "7%（最大加成100%）");
}

TEST_F(UserInfo, TheTroopSummaryComesThroughTheHomeScreen) {
  makePanel();
  // The two parts come out in reverse order: "5`3" is shown as "3/5". The attack and defence
  // ranges below are shown as they come.
  ZHome2View::getInstance().setTroopHeroNum("5`3");
  ZHome2View::getInstance().setAp("120~300");
  ZHome2View::getInstance().setDp("80~150");
  EXPECT_EQ(stat("troopHeroNum"), "3/5");
  EXPECT_EQ(stat("troopAtk"), "120~300");
  EXPECT_EQ(stat("troopDef"), "80~150");
}

TEST_F(UserInfo, AccountSettersWriteTheBasicTab) {
  makePanel();
  ZmeModel& me = ZmeModel::getInstance();
  // Set before the experience, whose text is joined from both numbers: "130/400".
  me.lvMaxExp = 400;
  me.setLvExp(130);
  me.setUserLevel(12);
  // A negative amount is shown as 0.
  me.setCash(-5);
  me.setMoney(8800);
  me.saveAccountToSo("赵云");
  EXPECT_EQ(basic("exp"), "130/400");
  EXPECT_EQ(basic("lv"), "12");
  EXPECT_EQ(basic("cash"), "0");
  EXPECT_EQ(basic("money"), "8800");
  EXPECT_EQ(basic("nick"), "赵云");
  // The account's peace-shield countdown writes the same field the artwork holds.
  EXPECT_EQ(panel().basicUi.noWarCd.get(), &rt::child<rt::TextField>(*panel().basicUi.view, "noWarCd"));
  for (const char* name : {"nick", "lv", "exp", "cash", "money", "energy", "nextEnergyBack", "allEnergyBack",
                           "nextPhysicalBack", "allPhysicalBack"})
    EXPECT_FALSE(rt::child<rt::TextField>(*panel().basicUi.view, name).mouseEnabled) << name;
}

TEST_F(UserInfo, TabsOpenThePanelOverTheFrameWithoutItsNoticeAndInfoBars) {
  enableClickSound();
  // The home screen brings up the info bar, which has to be visible to be pressed.
  ZHome2View::getInstance().show();
  ZMainUi2View& frame = ZMainUi2View::getInstance();
  ASSERT_TRUE(frame.userInfo().visible());
  press(frame.userInfo());  // the info bar opens the panel on its basic tab

  const auto& stage = Zconfig::gameStage();
  // A child's index on the stage is its drawing order; a higher index lies on top.
  const auto index = [&](const rt::DisplayObject& o) { return stage->getChildIndex(&o); };
  EXPECT_TRUE(panel().view()->visible());
  EXPECT_TRUE(panel().frontUi()->visible());
  // The panel has two layers with the frame between them: its view lies below the frame, its front
  // part above everything else on the stage.
  EXPECT_LT(index(*panel().view()), index(*frame.view()));
  EXPECT_EQ(index(*panel().frontUi()), stage->numChildren() - 1);
  EXPECT_FALSE(frame.userInfo().visible());
  EXPECT_FALSE(frame.noticeBar().visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());

  // Frame 1 marks the open tab and frame 2 the closed one, so the two numbers are always opposite.
  struct Step {
    rt::DisplayObject* tab;
    int basicFrame, statFrame;
    bool basicShown;
  };
  // Goes to the statistics, back and there again, so switching is tried in both directions. The
  // frame's bars must stay hidden throughout.
  for (const Step& s : {Step{&panel().btnStat(), 2, 1, false}, Step{&panel().btnBasic(), 1, 2, true},
                        Step{&panel().btnStat(), 2, 1, false}}) {
    const int clicksBefore = clickSounds();
    tap(*s.tab);
    EXPECT_GT(clickSounds(), clicksBefore);
    EXPECT_EQ(panel().btnBasic().currentFrame(), s.basicFrame);
    EXPECT_EQ(panel().btnStat().currentFrame(), s.statFrame);
    EXPECT_EQ(panel().basicUi.view->visible(), s.basicShown);
    EXPECT_EQ(panel().statUi().visible(), !s.basicShown);
    EXPECT_FALSE(frame.userInfo().visible());
    EXPECT_FALSE(frame.noticeBar().visible());
  }
}

TEST_F(UserInfo, TheStatisticsPaneStandsWhereTheLayoutSaysAndScrollsByDrag) {
  makePanel();
  const ZlocTable loc = ZconfigLocation::ZUserInfo2View();
  ZslipPane& pane = panel().statPane();
  EXPECT_EQ(pane.parent(), &panel().statUi());
  EXPECT_EQ(pane.source(), &panel().statContent());
  EXPECT_DOUBLE_EQ(pane.x(), loc.number("scrollX"));
  EXPECT_DOUBLE_EQ(pane.y(), loc.number("scrollY"));
  EXPECT_DOUBLE_EQ(pane.paneWidth(), ZUserInfo2View::STAT_PANE_WIDTH);
  EXPECT_DOUBLE_EQ(pane.paneHeight(), loc.number("scrollHeight"));
  // With both horizontal steps at 0 the pane scrolls up and down only.
  EXPECT_EQ(pane.horizontalLineScrollSize, 0);
  EXPECT_EQ(pane.horizontalPageScrollSize, 0);
  EXPECT_TRUE(pane.scrollDrag);
  // The drag below needs this: without hidden content the scroll position could not leave 0.
  EXPECT_GT(pane.maxVerticalScrollPosition(), 0) << "the statistics are longer than the pane";

  // The statistics page must be open before the drag, as a hidden pane gets no pointer input.
  panel().showStat();
  const double x = pane.x() + 100, y = pane.y() + 300;
  rt.stage.pointerDown(x, y);
  // Moving the pointer up by 120 pulls the content up, so the scroll position grows from 0.
  rt.stage.pointerMove(x, y - 120);
  rt.stage.pointerUp(x, y - 120);
  EXPECT_GT(pane.verticalScrollPosition(), 0);
}

TEST_F(UserInfo, OkGoesBackToTheScreenOfTheCurrentModule) {
  enableClickSound();
  ZMainUi2View& frame = ZMainUi2View::getInstance();
  const auto& m = Zconfig::moduleList;
  struct Case {
    int module;
    const char* lit;
  };
  // Home comes last because the checks after the loop expect its screen to be the one left open.
  for (const Case& c : {Case{m.mall, "btnMall"}, Case{m.troop, "btnTroop"}, Case{m.home, "btnHome"}}) {
    SCOPED_TRACE(c.lit);
    press(rt::child<rt::DisplayObject>(*frame.moduleMenu.view, c.lit));
    ASSERT_EQ(ZMainUi2Model::getInstance().currModule, c.module);
    // Opening the panel hides the screen but leaves currModule alone; that value tells OK where to
    // return.
    panel().showBasic();
    ASSERT_FALSE(ZHome2View::getInstance().view()->visible());
    const int clicksBefore = clickSounds();
    tap(panel().btnOk());
    EXPECT_GT(clickSounds(), clicksBefore);
    EXPECT_FALSE(panel().view()->visible());
    EXPECT_FALSE(panel().frontUi()->visible());
    EXPECT_EQ(ZMainUi2Model::getInstance().currModule, c.module);
    // The module's button is lit again, as its own tap lights it.
    std::vector<std::string> lit;
    // A button counts as lit when its "bg" child has full alpha. Collecting all lit names also
    // catches a second button left lit.
    for (const auto& b : frame.moduleMenu.buttons())
      if (rt::child<rt::DisplayObject>(*b, "bg").alpha() == 1) lit.push_back(b->name);
    EXPECT_EQ(lit, std::vector<std::string>{c.lit});
  }
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
  EXPECT_TRUE(frame.userInfo().visible());
}

// Both moves run twice in a row: the second call must change nothing. A repeated moveOut() that
// added its offset again would leave both parts two offsets away, and moveIn() must bring them
// back exactly to the start.
TEST_F(UserInfo, MovesOutAndBackOnce) {
  makePanel();
  panel().showBasic();
  const double x = panel().view()->x(), fx = panel().frontUi()->x();
  for (int i = 0; i < 2; ++i) panel().moveOut();
  EXPECT_DOUBLE_EQ(panel().view()->x(), x + Zconfig::moveOutOffsetX);
  EXPECT_DOUBLE_EQ(panel().frontUi()->x(), fx + Zconfig::moveOutOffsetX);
  for (int i = 0; i < 2; ++i) panel().moveIn();
  EXPECT_DOUBLE_EQ(panel().view()->x(), x);
  EXPECT_DOUBLE_EQ(panel().frontUi()->x(), fx);
}

}  // namespace
