// The arena screen: the own row among the ladder rows, the rows acting by their label, the two tabs, the
// countdowns that ask again at their end, the statistics popup, and what a careless server gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "Zalthetic/ZaltheticCountDown.h"
#include "Zalthetic/ZaltheticEnemyOneWrap.h"
#include "Zalthetic/ZaltheticModel.h"
#include "Zalthetic/ZaltheticRewardOneUiWrap.h"
#include "Zalthetic/ZaltheticSelfOneWrap.h"
#include "Zalthetic/ZaltheticView.h"
#include "ZaltheticCount/ZaltheticCountModel.h"
#include "ZaltheticCount/ZaltheticCountView.h"
#include "ZaltheticDialog/ZaltheticDialogView.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Ztime.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "scroll/Scroll.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// Drives the screen as the server would, with raw messages through ZsockBusiness::handleMsg, then
// reads back the drawn texts, the placed rows and the requests left on the test socket. The
// helpers work on singletons, so a row reference taken with enemy() belongs to the ladder of that
// moment and has to be fetched again after the next ladder.
class ArenaScreen : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // The higher id stands first on purpose: the rewards tab has to list 1 before 40, which a list
    // in table order would fail.
    ASSERT_EQ(Zprototype::makeRecords("ZaltheticRewardPrototype", R"([
      {"id": 40, "type": 3, "needNum": 10, "rewardStr": "3`17`1", "name": "勤战礼", "desc": "攻击10次可兑换"},
      {"id": 1, "type": 1, "needNum": 1400, "rewardStr": "3`16`1", "name": "声望礼", "desc": "花1400声望"}])"),
              2);
    enableClickSound();
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
    // Drops the requests made while the main screens came up, so that each test starts from an
    // empty list and can compare sent() exactly.
    sent();
  }

  static ZaltheticView& screen() { return ZaltheticView::getInstance(); }
  static rt::Container& root() { return *screen().view(); }
  static rt::TextField& field(const char* name) { return rt::child<rt::TextField>(root(), name); }
  // Walks up the parents because an object's own flag may be true while a container above it is
  // hidden. An unhidden chain that hangs on no stage counts as not shown either.
  static bool shown(const rt::DisplayObject& o) {
    for (auto* p = &o; p; p = p->parent())
      if (!p->visible()) return false;
    return o.stage() != nullptr;
  }
  // The busy overlay counts as up while its box has a parent, whatever its visible flag says.
  static bool busy() { return ZProcessing::getInstance().box().parent() != nullptr; }

  // Takes the requests away as it returns them: a second call sees only what was sent in between,
  // so tests call it once per step.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

  /// The own state (place, challenges, next challenge, next prestige), then the ladder; row n is place n,
  /// player 500000 + n, offering the type given (challenge when none).
  static void ladder(uint32_t own, const std::vector<uint32_t>& places, int type = 1) {
    // After the status 0 come place, 3 challenges, next challenge 0, 25 prestige per ten minutes,
    // next prestige 0 and prestige 1820. The two zeros mean nothing to wait for, so a ladder set
    // up here starts no countdown that could send a request later.
    ZsockBusiness::handleMsg("1900|0|" + std::to_string(own) + "|3|0|25|0|1820");
    enemies(places, type);
  }
  // Builds one row per place, fields parted by backticks: place 6 with type 1 becomes
  // 6`500006`1`名6`20`30`100`200, that is level 20, reward 30 and the range 100 to 200. With no
  // places the message is just 1901|0, an empty ladder.
  static void enemies(const std::vector<uint32_t>& places, int type = 1) {
    std::string msg = "1901|0";
    for (uint32_t p : places)
      msg += "|" + std::to_string(p) + "`" + std::to_string(500000 + p) + "`" + std::to_string(type) + "`名" +
             std::to_string(p) + "`20`30`100`200";
    ZsockBusiness::handleMsg(msg);
  }

  /// The placed rows top to bottom: their place, "own" for the own row.
  static std::vector<std::string> order() {
    std::vector<std::string> out;
    // Starts below zero so that a first row at y 0 passes the strict comparison. Two rows at the
    // same height, or a list order that differs from the drawn order, fail here.
    double y = -1;
    for (const auto& row : screen().ladderRows()) {
      EXPECT_GT(row->y(), y);
      y = row->y();
      out.push_back(row == screen().selfRow().view() ? "own" : rt::child<rt::TextField>(*row, "orderId").text());
    }
    return out;
  }
  // The scroll offset of the ladder: negative once the content has moved up, positive when a gap
  // is left above the first row.
  static double contentY() { return screen().ladderList()->viewPort()->y(); }
  // Uses at(), so an index past the last row throws and fails the test instead of reading foreign
  // memory.
  static ZaltheticEnemyOneWrap& enemy(std::size_t i) { return *screen().enemyRows().at(i); }
  static std::string label(const rt::Container& button) { return rt::child<rt::TextField>(button, "nameText").text(); }
};

}  // namespace

// The expected y is mostly 2 minus the index of the own row, which keeps that row two heights
// below the top: index 3 gives -1, index 5 gives -3, and index 0 gives 2 with a gap above. The
// exception is place 2 at index 1, where the content stays at 0 and the own row stands one height
// down.
TEST_F(ArenaScreen, TheOwnRowStandsBeforeTheFirstGreaterPlace) {
  const struct {
    const char* name;
    uint32_t own;
    std::vector<uint32_t> places;
    std::vector<std::string> rows;
    double y;  // the ladder content's y, in row heights
  } cases[] = {
      {"between", 7, {4, 5, 6, 8, 9}, {"4", "5", "6", "own", "8", "9"}, -1},
      {"near the top", 2, {1, 3, 4}, {"1", "own", "3", "4"}, 0},
      {"below everyone", 50, {45, 46, 47, 48, 49}, {"45", "46", "47", "48", "49", "own"}, -3},
      {"above everyone", 10, {11, 12, 13}, {"own", "11", "12", "13"}, 2},
      {"alone", 5, {}, {"own"}, 2},
      {"an equal place goes first", 7, {6, 7, 8}, {"6", "7", "own", "8"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one screen without closing it, so each one also proves that the rows of the
    // case before are gone.
    ladder(c.own, c.places);
    EXPECT_EQ(order(), c.rows);
    EXPECT_DOUBLE_EQ(contentY(), c.y * screen().rowHeight());
    // The "alone" case has no ladder row, and enemy(0) would throw there.
    if (!c.places.empty()) {
      EXPECT_EQ(enemy(0).view()->alpha(), ZaltheticEnemyOneWrap::ALPHA);
    }
    EXPECT_EQ(screen().selfRow().view()->alpha(), 1);
  }
}

TEST_F(ArenaScreen, TheLadderOpensTheScreenWithTheOwnValues) {
  // The larger number of each pair comes first in the message, while the screen prints the smaller
  // first: 1650 and 1200 become 1200~1650, 980 and 700 become 700~980.
  ZsockBusiness::handleMsg("4002|0|1650|1200|980|700");
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnArena"));
  EXPECT_TRUE(busy());
  // The button asks for the own state only and raises the busy overlay. The screen stays closed
  // until the ladder message arrives.
  EXPECT_EQ(sent(), std::vector<std::string>{"1900"});
  EXPECT_FALSE(shown(root()));
  // Hiding every screen plays sounds of its own; the opening adds the ladder tab's.
  const int before = clickSounds();
  ZMainUi2View::getInstance().hideAll();
  const int perHideAll = clickSounds() - before;
  // Taken after the measuring call, so its sounds are not counted. If hiding all screens plays n
  // sounds, the opening has to add n + 1.
  const int sounds = clickSounds();

  ZsockBusiness::handleMsg("1900|0|7|3|0|25|0|1820");
  EXPECT_FALSE(shown(root()));  // the own state alone opens nothing
  enemies({6, 8});
  EXPECT_TRUE(shown(root()));
  EXPECT_FALSE(busy());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_EQ(clickSounds(), sounds + perHideAll + 1);
  EXPECT_EQ(rt::child<rt::TextField>(root(), "apDesc").text(), "1200~1650");
  EXPECT_EQ(rt::child<rt::TextField>(root(), "defendDesc").text(), "700~980");
  EXPECT_EQ(field("nowOrderId").text(), "当前排名：7");
  // plainText() is needed here because the model wraps the number in a font tag; the place above
  // it is plain text.
  EXPECT_EQ(field("nowAttakNum").plainText(), "剩余挑战次数：3");
  const auto& self = *screen().selfRow().view();
  EXPECT_EQ(rt::child<rt::TextField>(self, "orderId").text(), "7");
  // The own row shows the fourth value of the own state, the 25 prestige per ten minutes, where a
  // ladder row shows the reward sent with that row.
  EXPECT_EQ(rt::child<rt::TextField>(self, "reward").text(), "25");
  EXPECT_EQ(label(screen().selfRow().comBtn()), "统计");
  const auto& row = *enemy(0).view();
  EXPECT_EQ(rt::child<rt::TextField>(row, "nickName").text(), "名6");
  EXPECT_EQ(rt::child<rt::TextField>(row, "apDesc").text(), "100~200");
  EXPECT_EQ(rt::child<rt::TextField>(row, "reward").text(), "30");

  // The back button leads home and takes the rows out of the list.
  press(rt::child<rt::DisplayObject>(root(), "backBtn"));
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
  EXPECT_FALSE(root().visible());
  EXPECT_TRUE(screen().ladderRows().empty());
}

TEST_F(ArenaScreen, AnErrorAnswerIsAToastAndOpensNothing) {
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnArena"));
  // The field after the message number is the status. A negative one replaces the data: its text
  // goes to the toast, and the overlay raised by the press has to come down although no ladder
  // follows.
  ZsockBusiness::handleMsg("1900|-18001");
  EXPECT_FALSE(busy());
  EXPECT_EQ(ZTips::getInstance().msg(), "你要5级才能够进入竞技排行");
  EXPECT_FALSE(shown(root()));
}

TEST_F(ArenaScreen, ALadderWithoutTheOwnStatePutsTheOwnRowFirst) {
  // No button was pressed, so the overlay is raised by hand to see that the ladder message alone
  // takes it down.
  ZProcessing::getInstance().show();
  ZsockBusiness::handleMsg("1901|0|3`500003`1`甲|x`y`z|");
  EXPECT_TRUE(shown(root()));
  EXPECT_FALSE(busy());
  // The damaged row reads as place 0, equal to the own place 0; the empty field is no row.
  EXPECT_EQ(order(), (std::vector<std::string>{"0", "own", "3"}));
  EXPECT_EQ(field("nowOrderId").text(), "当前排名：0");
  EXPECT_DOUBLE_EQ(contentY(), 0);
}

TEST_F(ArenaScreen, OpeningAgainLeavesNoRowOfTheFirstOpening) {
  ladder(7, {4, 5, 8});
  // A weak pointer, since a shared one would keep the old row alive and the check for its end
  // could never pass.
  const std::weak_ptr<rt::Container> oldRow = enemy(0).view();
  ladder(7, {6, 9});
  EXPECT_EQ(order(), (std::vector<std::string>{"6", "own", "9"}));
  // Counts the children of the list itself: order() reads only ladderRows() and would miss an old
  // row left on the display. Two ladder rows and the own row make 3.
  EXPECT_EQ(screen().ladderList()->viewPort()->numChildren(), 3);
  EXPECT_TRUE(oldRow.expired());
}

TEST_F(ArenaScreen, RowsActByTheirLabel) {
  ladder(7, {5}, 1);
  ASSERT_EQ(label(enemy(0).comBtn()), "挑战");
  // The own place is the one of the last own state at the moment of the tap.
  ZsockBusiness::handleMsg("1900|0|8|3|0|25|0|1820");
  tap(enemy(0).comBtn());
  const auto& dialog = *ZaltheticDialogView::getInstance().view();
  ASSERT_TRUE(dialog.visible());
  EXPECT_EQ(rt::child<rt::TextField>(dialog, "titleName").text(), "挑战对手");
  // The tap only opens the question. The request leaves with the left button.
  EXPECT_TRUE(sent().empty());
  press(rt::child<rt::DisplayObject>(dialog, "leftBtn"));
  // The fields are the opponent's id, the opponent's place and the own place. The last is 8, from
  // the second own state, though the row was drawn while it was 7.
  EXPECT_EQ(sent(), std::vector<std::string>{"1903|500005|5|8"});

  ladder(7, {6}, 2);
  ASSERT_EQ(label(enemy(0).comBtn()), "反击");
  tap(enemy(0).comBtn());
  EXPECT_EQ(rt::child<rt::TextField>(dialog, "titleName").text(), "反击对手");
  rt::child<rt::DisplayObject>(dialog, "closeBtn").dispatchEvent(ZEvent::getInstance().getMouseEventDown());

  ladder(7, {4}, 3);
  ASSERT_EQ(label(enemy(0).comBtn()), "阵容");
  tap(enemy(0).comBtn());
  // The single entry also shows that opening and closing the revenge dialog sent nothing.
  EXPECT_EQ(sent(), std::vector<std::string>{"1107|500004"});

  // Another offer keeps the drawn label and does nothing but the sound.
  ladder(7, {3}, 7);
  const int sounds = clickSounds();
  EXPECT_EQ(label(enemy(0).comBtn()), "查看");
  tap(enemy(0).comBtn());
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(clickSounds(), sounds + 1);

  // The own row opens the statistics above the screen.
  tap(screen().selfRow().comBtn());
  const auto& stats = *ZaltheticCountView::getInstance().view();
  EXPECT_TRUE(shown(stats));
  // The last child index is drawn on top, so the popup covers its siblings.
  EXPECT_EQ(stats.parent()->getChildIndex(&stats), stats.parent()->numChildren() - 1);
}

TEST_F(ArenaScreen, TabsSwitchTheTextsAndTheListThatTakesTaps) {
  // Own place 2 behind place 1 leaves the ladder unscrolled, which keeps its first row in reach of
  // the tap after the tab switch.
  ladder(2, {1, 3});
  const std::vector<const char*> ladderItems = {"altheticAttack", "altheticDefend", "nextAddAttackNum",
                                                "nowAttakNum",    "nowOrderId",     "nextRefreshAttackNumStatic"};
  const std::vector<const char*> rewardItems = {"nowPrestige", "nextRefreshPrestige", "nextRefreshPrestigeStatic",
                                                "onceRewardPrestige"};
  auto check = [&](bool onLadder) {
    for (const char* n : ladderItems) EXPECT_EQ(rt::child<rt::DisplayObject>(root(), n).visible(), onLadder) << n;
    for (const char* n : rewardItems) EXPECT_EQ(rt::child<rt::DisplayObject>(root(), n).visible(), !onLadder) << n;
    EXPECT_EQ(screen().ladderList()->viewPort()->visible(), onLadder);
    EXPECT_EQ(screen().rewardList()->viewPort()->visible(), !onLadder);
    for (const char* tab : {"altheticAttackBtn", "altheticRewardBtn"}) {
      // Compares two truths: on the ladder the attack tab gives true == true and the reward tab
      // false == true. With onLadder false both results flip, so exactly one tab is selected.
      const bool selected = (std::string(tab) == "altheticAttackBtn") == onLadder;
      const auto& b = rt::child<rt::Container>(root(), tab);
      EXPECT_EQ(rt::child<rt::DisplayObject>(b, "front").visible(), selected) << tab;
      EXPECT_EQ(rt::child<rt::DisplayObject>(b, "bg").visible(), !selected) << tab;
    }
  };
  check(true);
  EXPECT_EQ(rt::child<rt::TextField>(
                rt::child<rt::Container>(rt::child<rt::Container>(root(), "altheticRewardBtn"), "bg"), "btnName")
                .text(),
            "兑换");

  tap(rt::child<rt::DisplayObject>(root(), "altheticRewardBtn"));
  check(false);
  EXPECT_EQ(field("nowPrestige").text(), "当前声望：1820");
  EXPECT_EQ(field("onceRewardPrestige").text(), "每10分钟增加25声望。");
  // The exchanges in ascending id; a tap asks for one without the busy overlay, the list's pane on top.
  ASSERT_EQ(screen().rewardRows().size(), 2u);
  const auto& first = *screen().rewardRows()[0];
  EXPECT_EQ(rt::child<rt::TextField>(*first.view(), "rewardName").text(), "声望礼");
  EXPECT_EQ(label(first.comBtn()), "兑换");
  tap(first.comBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1906|1"});
  EXPECT_FALSE(busy());
  tap(screen().rewardRows()[1]->comBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1906|40"});

  // Back on the ladder, a tap at the same place reaches the ladder row beneath.
  tap(rt::child<rt::DisplayObject>(root(), "altheticAttackBtn"));
  check(true);
  tap(enemy(0).comBtn());
  EXPECT_TRUE(ZaltheticDialogView::getInstance().view()->visible());
  // An exchange row still taking taps would have left a 1906 request here.
  EXPECT_TRUE(sent().empty());

  // A new ladder comes back on the ladder tab.
  tap(rt::child<rt::DisplayObject>(root(), "altheticRewardBtn"));
  ladder(2, {1, 3});
  check(true);
}

// Both countdowns end in the same request, 1902, so each step keeps only one of them running to
// tell whose end was reached.
TEST_F(ArenaScreen, CountdownsAskAgainAtTheirEndShownOrNot) {
  auto& attack = screen().attackCountDown();
  EXPECT_EQ(field("nextAddAttackNum").text(), "已达最大值");
  EXPECT_EQ(field("nextRefreshPrestige").text(), "已达最大值");

  const uint32_t now = Ztime::getNowExpireSecond();
  // 65 seconds ahead reads as 1分5秒. After 64 seconds nothing may be sent, and the 65th brings
  // exactly one request.
  ZsockBusiness::handleMsg("1900|0|7|3|" + std::to_string(now + 65) + "|25|0|1820");
  EXPECT_EQ(field("nextAddAttackNum").text(), "1分5秒");
  EXPECT_EQ(field("nextRefreshPrestige").text(), "已达最大值");
  // The screen was never opened, so the countdown does not depend on being drawn.
  EXPECT_FALSE(shown(root()));
  rt.advance(64'000);
  EXPECT_TRUE(sent().empty());
  rt.advance(1'000);
  EXPECT_EQ(sent(), std::vector<std::string>{"1902"});
  rt.advance(10'000);
  EXPECT_TRUE(sent().empty());
  // The ended countdown keeps its moment and stays silent for the ten seconds after it.
  EXPECT_EQ(attack.getExpire(), now + 65);

  // Nothing to wait for: full, and never a request.
  ZsockBusiness::handleMsg("1900|0|7|3|0|25|" + std::to_string(Ztime::getNowExpireSecond() + 3) + "|1820");
  EXPECT_EQ(field("nextAddAttackNum").text(), "已达最大值");
  rt.advance(3'000);
  EXPECT_EQ(sent(), std::vector<std::string>{"1902"});  // the prestige countdown's end
  rt.advance(5'000);
  EXPECT_EQ(field("nextAddAttackNum").text(), "已达最大值");
  EXPECT_TRUE(sent().empty());

  // A moment already passed asks at once, once for that moment.
  const std::string passed = std::to_string(Ztime::getNowExpireSecond() - 30);
  ZsockBusiness::handleMsg("1900|0|7|3|" + passed + "|25|0|1820");
  EXPECT_EQ(field("nextAddAttackNum").text(), "0秒");
  EXPECT_EQ(sent(), std::vector<std::string>{"1902"});
  // The same passed moment again has to stay quiet. Otherwise every repeat of that state would
  // bring another request.
  ZsockBusiness::handleMsg("1900|0|7|3|" + passed + "|25|0|1820");
  rt.advance(5'000);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ArenaScreen, MovesOutAndBack) {
  ladder(7, {5});
  screen().moveOut();
  // At least the offset is enough to be out of sight; the way back has to end at exactly 0.
  EXPECT_GE(root().x(), Zconfig::moveOutOffsetX);
  screen().moveIn();
  EXPECT_EQ(root().x(), 0);
}

TEST_F(ArenaScreen, StatisticsShowTheLastRecordAndCloseEitherWay) {
  auto& popup = ZaltheticCountView::getInstance();
  const auto& view = *popup.view();
  auto text = [&](const char* name) { return rt::child<rt::TextField>(view, name).plainText(); };
  // Before any record: the drawn texts.
  const std::string drawn = text("attackWinRate");
  EXPECT_FALSE(drawn.empty());
  EXPECT_EQ(view.y(), (Zconfig::height - view.height()) / 2);

  popup.show();
  // After the status come attacks, attack wins, defences, defence wins, best place and the two
  // winning streaks. One win in 3 attacks gives 33%, and 0 defences give 0% instead of a division
  // by zero.
  ZsockBusiness::handleMsg("1904|0|3|1|0|0|12|2|0");
  EXPECT_EQ(text("attackWinRate"), "攻击胜率：33%");
  EXPECT_EQ(text("defendWinRate"), "防守成功率：0%");
  EXPECT_EQ(text("attackNum"), "攻击次数：3");
  EXPECT_EQ(text("attackWinNum"), "攻击胜利次数：1");
  EXPECT_EQ(text("defendNum"), "被攻击次数：0");
  EXPECT_EQ(text("defendWinNum"), "防守成功次数：0");
  EXPECT_EQ(text("orderRecord"), "最高排名记录：12名");
  EXPECT_EQ(text("attackRecord"), "最高攻击连胜记录：2连胜");
  EXPECT_EQ(text("defendRecord"), "最高防守连胜记录：0连胜");
  // The colour lives only in the markup, which plainText() drops, so it is looked up in
  // htmlText().
  EXPECT_NE(rt::child<rt::TextField>(view, "orderRecord").htmlText().find("'#ff0000'"), std::string::npos);

  for (const char* close : {"closeBtn", "closeCenterBtn"}) {
    // Shown again in each round, because the button of the round before has hidden the popup.
    popup.show();
    ASSERT_TRUE(view.visible());
    press(rt::child<rt::DisplayObject>(view, close));
    EXPECT_FALSE(view.visible()) << close;
  }
}

// The order of the steps shows in floating point: 29 / 100 * 100 is 28.999999999999996 and
// truncates to 28, while multiplying first would give 29. No tries give 0 even with 5 wins. The
// limits are held before the conversion, since turning a double beyond the int range into an int
// is undefined in C++.
TEST(ArenaRates, DivideFirstThenTruncate) {
  const struct {
    int32_t wins, tries;
    int rate;
  } cases[] = {{1, 3, 33},
               {2, 3, 66},
               {29, 100, 28},
               {57, 100, 56},
               {0, 0, 0},
               {5, 0, 0},
               {4, 4, 100},
               // Rates beyond the range of the result are held at its ends.
               {INT32_MAX, 1, INT32_MAX},
               {INT32_MIN, 1, INT32_MIN},
               {INT32_MAX, -1, INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(ZaltheticCountModel::rate(c.wins, c.tries), c.rate) << c.wins << "/" << c.tries;
}
