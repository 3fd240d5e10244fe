// The troop screen over the seat strip, the card chooser with its paging and star filters, and the troop
// comparison of a fight's troops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveMaterial2/ZItemSelect.h"
#include "ZTroop2/ZTroop2Controller.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZTroop2/ZTroopMatch2.h"
#include "ZTroop2/ZTroopMatch2One.h"
#include "Zfilter2/ZfilterModel.h"
#include "Zfilter2/ZfilterView.h"
#include "Zitem2/ZitemModel.h"
#include "ZtrainSel2/ZtrainSelOneWrap.h"
#include "cards/card_fixture.h"
#include "common/ZProcessing.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

class TroopScreen : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", cards_test::HEROES), 3);
    ASSERT_EQ(Zprototype::makeRecords("ZskillPrototype", cards_test::SKILLS), 5);
    ASSERT_EQ(Zprototype::makeRecords("ZrestraintSkillPrototype", cards_test::RESTRAINTS), 2);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", cards_test::ITEMS), 8);
    for (const char* hero : {"hero_201.png", "hero_202.png", "hero_203.png"}) servePicture("hero", hero, 90, 90);
    servePicture("itemCardSmall", "item_501.png", 60, 60);
  }

  // A hero card of the player: prototype, instance id, stars, skills ("id~state^...") and restraint ids.
  static void hero(int hid, int id, int stars, const std::string& skills = "", const std::string& res = "") {
    ZheroCardModel2::getInstance().addHeroPool(std::to_string(hid) + "`" + std::to_string(id) + "`5`0`10`" +
                                               std::to_string(stars) + "`普`100`150`80`120`" + skills + "`" + res);
  }

  static ZTroop2View& screen() { return ZTroop2View::getInstance(); }
  static ZTroop2SelectCard& chooser() { return ZTroop2SelectCard::getInstance(); }
  static ZItemSelect& strip() { return *screen().itemSelect; }

  static std::vector<std::string> skillLines() {
    std::vector<std::string> out;
    for (int n = 1; n <= Zconfig::HERO_SKILL_NUM; ++n)
      if (screen().skillBox(n).visible()) out.push_back(screen().skillName(n).htmlText());
    return out;
  }

  static std::vector<int> rowIds() { return cards_test::keysOf(chooser().rows()); }
};

TEST_F(TroopScreen, ATroopPushFillsTheStripAndSelectsTheFirstSeat) {
  hero(201, 41, 3, "12~0^11~1^13~1", "301^302");
  hero(202, 43, 4);
  ZitemModel::getInstance().addItemPool({"0", "501`11`2`30`5`50"});
  ZsockBusiness::handleMsg("4003|0|6`3|3^43^0^0^0^0`1^41^11^0^0^0`2^0^0^0^0^0");
  ASSERT_EQ(strip().boxes().size(), 4u);
  EXPECT_EQ(strip().boxes().back()->name, "lockBox");
  EXPECT_EQ(strip().view()->parent(), screen().view().get());
  EXPECT_EQ(screen().heroInTroop, nullptr);

  rt.fetcher.deliver();
  // The first selection of the run picks seat 1 without opening the troop screen.
  ASSERT_NE(screen().heroInTroop, nullptr);
  EXPECT_EQ(screen().heroInTroop->seatId, 1u);
  EXPECT_FALSE(screen().view()->visible());
  EXPECT_EQ(screen().hero->getId(), 41);
  EXPECT_EQ(screen().cardInfoWrap->weaponId, 11);
  rt.fetcher.deliver();
  auto& weapon = rt::child<rt::Container>(*screen().cardInfoWrap->view(), "btnWeapon");
  EXPECT_TRUE(rt::child<rt::DisplayObject>(weapon, "bgItem").visible());
  EXPECT_NE(weapon.getChildByName("equipPicture"), nullptr);
  auto& armour = rt::child<rt::Container>(*screen().cardInfoWrap->view(), "btnArmor");
  EXPECT_TRUE(rt::child<rt::DisplayObject>(armour, "bgNoItem").visible());
  // Plain skills first by id, coloured when active; the skill that needs an item is left out; then the
  // restraint skills, always coloured.
  EXPECT_EQ(skillLines(), (std::vector<std::string>{"<font color = '#ff9900'>破阵</font>", "同袍",
                                                    "<font color = '#ff9900'>震慑·一重</font>",
                                                    "<font color = '#ff9900'>震慑·二重</font>"}));

  // The menu's troop button opens the screen with the strip, and takes the busy overlay away.
  ZMainUi2View::getInstance().show();
  press(*ZMainUi2View::getInstance().moduleMenu.btnTroop);
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
  EXPECT_EQ(strip().view()->y(), ZconfigLocation::TROOP().entry("itemSelect").y);

  // An empty seat clears the face and hides the skills; a tap on the face opens the hero chooser.
  tap(*strip().boxes()[1]);
  EXPECT_EQ(screen().heroInTroop->seatId, 2u);
  EXPECT_EQ(screen().hero, nullptr);
  EXPECT_EQ(screen().cardInfoWrap->weaponId, 0);
  EXPECT_TRUE(skillLines().empty());
  tap(screen().cardInfoWrap->background(1));
  EXPECT_TRUE(chooser().view()->visible());
  EXPECT_EQ(chooser().getCardType(), Zconfig::CARD_TYPE_HERO);
  EXPECT_EQ(rowIds(), std::vector<int>{});  // both heroes sit on seats

  // A later troop push selects seat 2 again once its picture is there, which brings the troop screen back.
  hero(203, 45, 3);
  ZsockBusiness::handleMsg("4003|0|6`3|1^41^11^0^0^0`2^45^0^0^0^0`3^43^0^0^0^0");
  rt.fetcher.deliver();
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(chooser().view()->visible());
  EXPECT_EQ(screen().hero->getId(), 45);
}

TEST_F(TroopScreen, TheChooserPagesTenAndSendsTheSeatChange) {
  for (int id = 100; id < 123; ++id) hero(201, id, id == 122 ? 5 : 3);
  ZsockBusiness::handleMsg("4003|0|6`2|1^100^0^0^0^0`2^0^0^0^0^0");
  screen().heroInTroop = ZTroop2Hero::getObj(2);
  chooser().setCardType(Zconfig::CARD_TYPE_HERO);
  chooser().show();
  EXPECT_TRUE(ZTroop2Model::getInstance().getIsNeedShow());
  auto& more = rt::child<rt::DisplayObject>(*chooser().view(), "troopSelRefreshBtn");
  const std::vector<std::size_t> counts = {10, 20, 22, 22};  // hero 100 sits on seat 1
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(chooser().rows().size(), counts[i]) << i;
    press(more);
  }
  EXPECT_EQ(chooser().rows().at(110)->view()->y(), 9 * ZtrainSelOneWrap::ROW_HEIGHT);

  // Only five stars: the one five-star hero; then no star at all: an empty list.
  auto& filter = ZfilterView::getInstance();
  for (const auto& [stars, ids] : std::vector<std::pair<std::vector<int>, std::vector<int>>>{{{5}, {122}}, {{}, {}}}) {
    press(rt::child<rt::DisplayObject>(*chooser().view(), "btnFilter"));
    EXPECT_TRUE(filter.view()->visible());
    for (int star = 1; star <= 5; ++star)
      if (filter.ticked(star) != (std::find(stars.begin(), stars.end(), star) != stars.end()))
        press(rt::child<rt::DisplayObject>(*filter.view(), "hookSel" + std::to_string(star)));
    press(rt::child<rt::DisplayObject>(*filter.view(), "confrimBtn"));
    EXPECT_FALSE(filter.view()->visible());
    EXPECT_EQ(rowIds(), ids);
    press(more);
    EXPECT_EQ(rowIds(), ids);
  }
  // Cancelling keeps the flags; the other types' filters are untouched.
  press(rt::child<rt::DisplayObject>(*chooser().view(), "btnFilter"));
  press(rt::child<rt::DisplayObject>(*filter.view(), "hookSel3"));
  press(rt::child<rt::DisplayObject>(*filter.view(), "cancelBtn"));
  EXPECT_TRUE(ZfilterModel::getInstance().getTroopFilter(Zconfig::CARD_TYPE_HERO).getSelStar().empty());
  EXPECT_EQ(ZfilterModel::getInstance().getTroopFilter(Zconfig::CARD_TYPE_AP_WEAPON).getSelStar(),
            (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ZfilterModel::getInstance().getTrainFilter().getSelStar(), (std::vector<int>{1, 2}));

  // A hero row's seat button hides the chooser before the answer and sends the change for seat 2.
  ZfilterModel::getInstance().getTroopFilter(Zconfig::CARD_TYPE_HERO).changeFilterStatus({1, 1, 1, 1, 1});
  chooser().refresh();
  (void)requests();
  tap(rt::child<rt::DisplayObject>(*chooser().rows().at(101)->view(), "heroUpBtn"));
  EXPECT_FALSE(chooser().view()->visible());
  EXPECT_EQ(ztest::takeRequests(*rt.socket()), std::vector<std::string>{"4000|2|101"});

  // An item row equips the item on the seat.
  ZitemModel::getInstance().addItemPool({"0", "501`11`2`30`5`50", "501`12`1`0`5`50"});
  ZsockBusiness::handleMsg("4003|0|6`2|1^100^11^0^0^0`2^0^0^0^0^0");
  chooser().setCardType(Zconfig::CARD_TYPE_AP_WEAPON);
  chooser().show();
  EXPECT_EQ(rowIds(), std::vector<int>{12});
  tap(rt::child<rt::DisplayObject>(*chooser().rows().at(12)->view(), "itemUpBtn"));
  EXPECT_EQ(ztest::takeRequests(*rt.socket()), std::vector<std::string>{"4001|1|2|12"});
}

TEST_F(TroopScreen, TheComparisonShowsBothTroopsWhenAsked) {
  auto& match = ZTroopMatch2::getInstance();
  ZsockBusiness::handleMsg(
      "5004|0|x`阿木`12`3400`y`201^950^普^连击^0`202^800^^1^0`999^1^真^^0|"
      "x`巴图`15`2100`y`203^700^真^铁壁^0`0^5^^^0");
  EXPECT_FALSE(match.view()->visible());
  const auto text = [&](const char* name) { return rt::child<rt::TextField>(*match.view(), name).text(); };
  EXPECT_EQ((std::vector<std::string>{text("atkNick"), text("defNick"), text("atkLv"), text("defLv"),
                                      text("atkTotalAp"), text("defTotalDp")}),
            (std::vector<std::string>{"阿木", "巴图", "12", "15", "3400", "2100"}));
  ASSERT_EQ(match.rows().size(), 3u);
  EXPECT_EQ(match.rows()[0]->getAtkNick(), "普·凌霜");
  EXPECT_EQ(match.rows()[0]->getDefNick(), "真·铁壁");
  EXPECT_EQ(match.rows()[1]->getAtkNick(), "·夜枭");
  EXPECT_EQ(match.rows()[1]->getDefNick(), "");  // a hero id of 0
  EXPECT_EQ(match.rows()[2]->getAtkNick(), "");  // a hero the table does not have
  EXPECT_FALSE(rt::child<rt::DisplayObject>(*match.rows()[2]->view(), "defBox").visible());
  EXPECT_EQ(match.rows()[1]->view()->y(), ZTroopMatch2::ROW_HEIGHT);

  rt::Event e(rt::ev::MouseDown);
  match.clkTroopMatch(e);
  EXPECT_TRUE(match.view()->visible());
  EXPECT_EQ(Zconfig::gameStage()->children().back(), match.view());
  tap(rt::child<rt::DisplayObject>(*match.view(), "btnClose"));
  EXPECT_FALSE(match.view()->visible());

  // A refused message, and sides without units, leave no rows behind.
  ZsockBusiness::handleMsg("5004|-1|x`a`1`1`y`201^1^^^0|x`b`1`1`y");
  EXPECT_EQ(match.rows().size(), 3u);
  match.handleTroopVs({"0", "x`a`1`1`y", "x`b`1`1`y"});
  EXPECT_TRUE(match.rows().empty());
}

}  // namespace
