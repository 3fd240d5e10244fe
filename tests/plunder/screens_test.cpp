// The plunder screens as a player meets them: the item plunder screen's tabs, search hint, rows and fight
// button; the fragment plunder screen's holders, fight and back button; and the loot of any fight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZAlert/ZAlert.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZBattlePreview2/ZBattlePreview2Model.h"
#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardView2.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveItem2/ZReaveItem2Controller.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "ZReaveItem2/ZReaveItem2One.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "ZReaveMaterial2/ZReaveMaterial2Model.h"
#include "ZReaveMaterial2/ZReaveMaterial2One.h"
#include "ZReaveMaterial2/ZReaveMaterial2View.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/ZslipPane.h"
#include "config/Zconfig.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

using Fields = std::vector<std::string>;

// Values are placed by position: id, level, nickname, maximum then minimum attack, then gains and
// losses. Since a backtick parts the values and a pipe parts the rows, a nickname given here must
// hold neither.
std::string row(int puid, const std::string& nick = "敌") {
  return std::to_string(puid) + "`12`" + nick + "`300`200`40`5`900`50`10`150";
}

// Starts each test from a known item table and an empty request log, so a request seen later was
// sent by the test's own steps.
class PlunderScreens : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // The expected 3 is the number of records made. A mismatch is fatal, so the test body does not
    // run against a half-filled table. Item 411 belongs to book 41 and names box 1.
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([
      {"itemId": 11, "type": 1, "name": "青锋剑", "img": "item_11.png"},
      {"itemId": 41, "type": 4, "name": "风雷兵策", "img": "item_41.png"},
      {"itemId": 411, "type": 5, "name": "风雷兵策残页1", "img": "item_41_1.png", "belongBook": 41, "posId": 1}])"),
              3);
    // As after a login: the frame, then the home screen, which puts the frame above the backdrop.
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
    (void)requests();
  }
  static ZReaveItem2View& itemView() { return ZReaveItem2View::getInstance(); }
  static ZReaveMaterial2View& materialView() { return ZReaveMaterial2View::getInstance(); }
  static bool busy() { return ZProcessing::getInstance().dotsRunning(); }
  // Frames count from 1 and children from 0, so frame 1 reads child 0. The name of that child
  // tells which state the tab is in.
  static std::string tab(const rt::Clip& c) { return c.getChildAt(c.currentFrame() - 1)->name; }
  // Looks for the label inside the current frame's child, so it reads the state now showing and
  // not the text of the other one.
  static std::string tabText(const rt::Clip& c) {
    return rt::child<rt::TextField>(*c.getChildAt(c.currentFrame() - 1), "btnTxt").text();
  }
  // The key holds the place in the list, not the player id, and the prefix "true_" picks the list
  // tab over the nemesis tab. at() throws if no list has filled that place yet, so deliver a list
  // first.
  static ZReaveItem2One& itemRow(int i) {
    return *ZReaveItem2Controller::getInstance().kipList().at("true_" + std::to_string(i));
  }
};

TEST_F(PlunderScreens, ThePlunderScreenOpensWithItsListTabAndTakesTheBusyOverlayAway) {
  // The list arrives while the screen is still closed; its rows must be kept until the tap below
  // opens it.
  ZsockBusiness::handleMsg("5000|0|" + row(1, "<b>甲</b>") + "|" + row(2));
  // Raised by hand so that the check after the tap proves that opening the screen takes it down.
  ZProcessing::getInstance().show();
  tap(*ZMainUi2View::getInstance().moduleMenu.btnReaveItem);
  EXPECT_FALSE(busy());
  EXPECT_TRUE(itemView().view()->visible());
  EXPECT_TRUE(itemView().frontUi()->visible());
  // The front layer stands above the frame, which stands above the screen.
  const auto& stage = *Zconfig::gameStage();
  // A higher child index is drawn later and so lies on top; the two comparisons together fix the
  // order of all three layers.
  EXPECT_GT(stage.getChildIndex(itemView().frontUi().get()),
            stage.getChildIndex(ZMainUi2View::getInstance().view().get()));
  EXPECT_GT(stage.getChildIndex(ZMainUi2View::getInstance().view().get()),
            stage.getChildIndex(itemView().view().get()));
  // Opening asks for nothing.
  EXPECT_TRUE(requests().empty());

  EXPECT_EQ(tab(itemView().btnReaveItem()), ZReaveItem2View::TAB_CHOSEN);
  EXPECT_EQ(tabText(itemView().btnReaveItem()), "征讨");
  EXPECT_EQ(tabText(itemView().btnEnemy()), "宿敌");
  EXPECT_FALSE(itemView().enemyScrollPanel().visible());
  // A nickname with markup shows as typed; the rows stand centred in their pane.
  EXPECT_EQ(itemRow(0).nickname().text(), "<b>甲</b>");
  EXPECT_FALSE(itemRow(0).nickname().isHtml());
  EXPECT_EQ(itemRow(0).lv().text(), "12");
  // The row text carries 300 before 200, yet the label puts the smaller value first.
  EXPECT_EQ(itemRow(0).apTxt().text(), "200~300");
  // 640 is the width the row is centred in: a row 600 wide would stand at x = 20.
  EXPECT_DOUBLE_EQ(itemRow(1).x(), (640 - itemRow(1).width()) / 2);
  // The search field shows its grey hint until it takes the focus.
  auto& search = *itemView().searchBar.searchTxt;
  EXPECT_EQ(search.text(), "输入全称查找玩家");
  EXPECT_EQ(search.format().color, rt::Color(0x696969));

  // No 5007 answer is delivered in this test, so the tab has to switch at the tap itself and not
  // when the rows arrive.
  tap(itemView().btnEnemy());
  EXPECT_EQ(requests(), (std::vector<std::string>{"5007"}));
  EXPECT_EQ(tab(itemView().btnEnemy()), ZReaveItem2View::TAB_CHOSEN);
  EXPECT_EQ(tab(itemView().btnReaveItem()), ZReaveItem2View::TAB_NORMAL);
  EXPECT_TRUE(itemView().enemyScrollPanel().visible());
  EXPECT_FALSE(itemView().reaveItemScrollPanel().visible());
  EXPECT_FALSE(itemView().searchBar.view->visible());
  // The chosen tab survives another screen.
  ZMainUi2View::getInstance().hideAll();
  itemView().show();
  EXPECT_TRUE(itemView().enemyScrollPanel().visible());
  // Unlike the nemesis tab, going back to the list tab sends no request; it shows the rows it
  // already has.
  tap(itemView().btnReaveItem());
  EXPECT_TRUE(requests().empty());
  EXPECT_TRUE(itemView().reaveItemScrollPanel().visible());
}

TEST_F(PlunderScreens, TheFightButtonRemembersTheOpponentAndOpensThePreview) {
  ZsockBusiness::handleMsg("5000|0|" + row(31, "乙") + "|" + row(32, "丙"));
  itemView().show();
  // The second row is tapped, so code that took the first opponent would give 31 and fail.
  tap(itemRow(1).btnFight());
  EXPECT_EQ(ZReaveItem2Model::getInstance().getPuid(), 32u);
  EXPECT_TRUE(ZBattlePreview2View::getInstance().view()->visible());
  EXPECT_EQ(ZBattlePreview2View::getInstance().field("targetNick").text(), "丙");
  EXPECT_EQ(ZBattlePreview2Model::getInstance().getType(), Zconfig::BATTLE_TYPE.reaveItem);
  tap(rt::child<rt::DisplayObject>(*ZBattlePreview2View::getInstance().view(), "btnOk"));
  // This expectation holds the message code without the target. Where the arguments matter, the
  // tests compare the full text through takeRequests.
  EXPECT_EQ(requests(), (std::vector<std::string>{"5003"}));
}

TEST_F(PlunderScreens, TroopTotalsShowOnThePlunderScreen) {
  itemView().setHeroNum("3/5");
  itemView().setAp("100~200");
  itemView().setDp("50~80");
  EXPECT_EQ(itemView().heroNum().text() + " " + itemView().apTxt().text() + " " + itemView().dpTxt().text(),
            "3/5 100~200 50~80");
}

TEST_F(PlunderScreens, FragmentHoldersFillTheirListAndFightForTheRememberedFragment) {
  // Set directly here in place of a tap on a fragment box. The value is used twice: for the list
  // request 5005 and later for the fight request 5006.
  ZItemMix::getInstance().lastClkMaterialId = 411;
  rt::Event down(rt::ev::MouseDown);
  ZReaveMaterial2Controller::getInstance().clkReaveMaterialBtn(down);
  EXPECT_EQ(ztest::takeRequests(*rt.socket()), (std::vector<std::string>{"5005|411"}));
  // The title is already there before any answer has come, so it is taken from the item table by
  // the remembered id.
  EXPECT_EQ(materialView().materialName().text(), "风雷兵策残页1");
  EXPECT_TRUE(materialView().view()->visible());

  ZsockBusiness::handleMsg("5005|0|" + row(7) + "|" + row(8));
  // A reference to the controller's own list, so the checks after later answers see its current
  // state.
  const auto& rows = ZReaveMaterial2Controller::getInstance().krmPanelList();
  ASSERT_EQ(rows.size(), 2u);
  // Two rows and the refresh button make three children.
  EXPECT_EQ(materialView().sprite->numChildren(), 3);
  EXPECT_DOUBLE_EQ(materialView().btnRefresh->y(), 2 * ZReaveMaterial2One::HEIGHT);
  // A shorter list shows its own rows, re-filled in place; an empty one keeps the button where it was.
  const auto* first = rows[0].get();
  ZsockBusiness::handleMsg("5005|0|" + row(9));
  // The same object with a new player id (7 becomes 9) shows that the row was re-filled and not
  // rebuilt, which keeps the pointer taken above valid.
  EXPECT_EQ(rows[0].get(), first);
  EXPECT_EQ(rows[0]->getPuid(), 9u);
  EXPECT_EQ(materialView().sprite->numChildren(), 2);
  ZsockBusiness::handleMsg("5005|0");
  EXPECT_EQ(materialView().sprite->numChildren(), 1);
  // One row height is left over from the one-row list before; with no rows the button is not moved
  // to the top.
  EXPECT_DOUBLE_EQ(materialView().btnRefresh->y(), ZReaveMaterial2One::HEIGHT);

  ZsockBusiness::handleMsg("5005|0|" + row(9, "丁"));
  tap(rows[0]->btnPk());
  EXPECT_EQ(ZReaveMaterial2Model::getInstance().getPuid(), 9u);
  EXPECT_EQ(ZBattlePreview2Model::getInstance().getType(), Zconfig::BATTLE_TYPE.reaveMaterial);
  tap(rt::child<rt::DisplayObject>(*ZBattlePreview2View::getInstance().view(), "btnOk"));
  // The fragment id comes first and the opponent's id second.
  EXPECT_EQ(ztest::takeRequests(*rt.socket()), (std::vector<std::string>{"5006|411|9"}));

  // Back goes to the book-mix screen.
  materialView().show();
  tap(rt::child<rt::DisplayObject>(*materialView().view(), "btnBack"));
  EXPECT_FALSE(materialView().view()->visible());
  EXPECT_TRUE(ZItemMix::getInstance().view()->visible());
}

TEST_F(PlunderScreens, AFragmentBeatBackNamesTheFragmentAndOpensTheScreen) {
  ZProcessing::getInstance().show();
  // 5010 names the fragment and 5009 brings the holders. The title and screen are checked after
  // both have arrived, in this order.
  ZsockBusiness::handleMsg("5010|0|411");
  ZsockBusiness::handleMsg("5009|0|" + row(5));
  EXPECT_TRUE(materialView().view()->visible());
  EXPECT_EQ(materialView().materialName().text(), "风雷兵策残页1");
  EXPECT_FALSE(busy());
  EXPECT_TRUE(requests().empty());
  // A fragment the table does not know leaves the title empty.
  ZsockBusiness::handleMsg("5010|0|999");
  // The title held a name from the first round, so an empty text proves it was cleared and not
  // just left alone.
  ZsockBusiness::handleMsg("5009|0");
  EXPECT_EQ(materialView().materialName().text(), "");
}

TEST_F(PlunderScreens, AFragmentFightWonBooksTheGainsAndALostOnePreparesTheResult) {
  auto& me = ZmeModel::getInstance();
  me.setLvExp(100, ZmeModel::Repaint::No);
  me.setMoney(500, ZmeModel::Repaint::No);
  // After the status 0 and the win flag 1 come two pairs that are summed: 100 + 30 + 5 = 135
  // experience and 500 + 200 + 20 = 720 silver.
  ZsockBusiness::handleMsg("5006|0|1|30|5|200|20");
  EXPECT_EQ(me.lvExp(), 135u);
  EXPECT_EQ(me.money(), 720);
  EXPECT_FALSE(ZBattle2Result::getInstance().needShow());
  ZBattle2Result::getInstance().playbackStarted();
  // With win flag 0 experience still grows, 135 + 10 = 145, while silver is taken away and stops
  // at zero: 720 - 900 gives 0.
  ZsockBusiness::handleMsg("5006|0|0|10|0|900|0");
  EXPECT_EQ(me.lvExp(), 145u);
  EXPECT_EQ(me.money(), 0);
  EXPECT_EQ(ZBattle2Result::getInstance().type, Zconfig::BATTLE_TYPE.reaveMaterial);
  EXPECT_TRUE(ZBattle2Result::getInstance().needShow());
  // A status other than 0 books nothing, even though the win flag and gains follow it; otherwise
  // silver would rise from 0 to 220.
  ZsockBusiness::handleMsg("5006|-70005|1|30|5|200|20");
  EXPECT_EQ(ZTips::getInstance().msg(), "囧rz，没有获得天书碎片。。。元芳，你怎么看？");
  EXPECT_EQ(me.money(), 0);
}

TEST_F(PlunderScreens, LootGoesIntoThePoolAndShowsWithTheFightsGains) {
  for (unsigned code : {6000u, 6004u}) {
    SCOPED_TRACE(code);
    // 6000 gives card 1000 and 6004 gives card 1004, so the card left from the first round cannot
    // satisfy the checks of the second.
    const int id = int(code) - 5000;  // one card of its own per message
    const std::string item = code == 6000 ? "11" : "411";
    // The first field is item id and card id; the second is experience, its bonus, silver and its
    // bonus, which the card view shows as "+40+5" and "+300+30".
    ZsockBusiness::handleMsg(std::to_string(code) + "|0|" + item + "`" + std::to_string(id) + "|40`5`300`30");
    auto card = ZitemModel::getInstance().getItemOne(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ZcardView2::getInstance().card(), card);
    EXPECT_EQ(ZcardView2::getInstance().getShowType(), Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW);
    EXPECT_EQ(ZcardModelCache::getInstance().getExpChangeMsg(), "+40+5");
    EXPECT_EQ(ZcardModelCache::getInstance().getSilverChangeMsg(), "+300+30");
  }
  // Of the two messages just the 6004 one carried item 411, hence a count of 1.
  EXPECT_EQ(ZitemModel::getInstance().getItemNum(411), 1);
}

TEST_F(PlunderScreens, BadLootShowsNothingAndNeverLeavesTheBusyOverlay) {
  struct Case {
    const char* name;
    std::string message;
  };
  // In turn: an item id absent from the table, a card id of 0, a success status with nothing after
  // it, and text where numbers belong.
  const std::vector<Case> cases = {
      {"unknown item", "6001|0|777`61|1`0`1`0"},
      {"no card id", "6002|0|11`0|1`0`1`0"},
      {"no fields", "6003|0"},
      {"garbage", "6004|0|x`y`z|a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Card hidden and overlay raised anew for each case, so neither check can pass or fail on what
    // the case before left behind.
    ZcardView2::getInstance().hide();
    ZProcessing::getInstance().show();
    ZsockBusiness::handleMsg(c.message);
    EXPECT_FALSE(ZcardView2::getInstance().view()->visible());
    EXPECT_FALSE(busy());
  }
  // A won fight that brought nothing says so in the alert.
  ZsockBusiness::handleMsg("6004|-70005");
  // For this loot message the failure text lands in the alert, whereas the same status on a 5006
  // fight answer goes to the tips.
  EXPECT_EQ(ZAlert::getInstance().content(), "囧rz，没有获得天书碎片。。。元芳，你怎么看？");
}

TEST_F(PlunderScreens, AnEmptyOpponentListLeavesTheRefreshButtonAndNoBusyOverlay) {
  ZProcessing::getInstance().show();
  ZsockBusiness::handleMsg("5008|0");
  EXPECT_FALSE(busy());
  EXPECT_TRUE(itemView().view()->visible());
  EXPECT_EQ(itemView().reaveItemSprite->numChildren(), 1);
  // Comparing the child itself rules out that the single child counted above is a leftover row.
  EXPECT_EQ(itemView().reaveItemSprite->getChildAt(0), itemView().btnRefresh.get());
}

}  // namespace
