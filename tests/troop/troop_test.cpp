// The troop's seats as the troop push leaves them and the questions the card pools ask of them, the team totals on
// every screen that shows them, and the seat strip's selection that opens the troop screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZTroop2/ZTroop2Controller.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "common/ZTips.h"
#include "config/Zconfig.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

class Troop : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ZTroop2Hero::removeAll();
  }

  // Every seat as "seat:hero,weapon,armour,mount,book", in the order getSortTroopArr gives them.
  static std::vector<std::string> seats() {
    std::vector<std::string> out;
    for (const auto& s : ZTroop2Hero::getSortTroopArr())
      out.push_back(std::to_string(s->seatId) + ":" + std::to_string(s->userHeroId) + "," +
                    std::to_string(s->weaponId) + "," + std::to_string(s->defenceId) + "," +
                    std::to_string(s->horseId) + "," + std::to_string(s->bookId));
    return out;
  }

  static rt::TextField& homeField(const char* name) {
    return rt::child<rt::TextField>(*ZHome2View::getInstance().view(), name);
  }

  // The attack and defence texts of the home screen, the book mixing screen, the troop screen and the chooser.
  static std::vector<std::string> rangeTexts() {
    return {homeField("apTxt").text(),
            homeField("dpTxt").text(),
            ZItemMix::getInstance().apTxt->text(),
            ZItemMix::getInstance().dpTxt->text(),
            ZTroop2View::getInstance().troopHeroAp->text(),
            ZTroop2View::getInstance().troopHeroDp->text(),
            ZTroop2SelectCard::getInstance().apTxt->text(),
            ZTroop2SelectCard::getInstance().dpTxt->text()};
  }
};

TEST_F(Troop, TheTroopPushLeavesItsSeatsInSeatOrder) {
  const struct {
    const char* what;
    const char* seatList;
    std::vector<std::string> seats;
  } cases[] = {
      {"whole seats, out of order",
       "3^103^0^0^0^0`1^101^11^12^13^14`2^0^0^0^0^0",
       {"1:101,11,12,13,14", "2:0,0,0,0,0", "3:103,0,0,0,0"}},
      {"short seats", "1^101^11`2", {"1:101,11,0,0,0", "2:0,0,0,0,0"}},
      {"values that are no unsigned numbers", "1^-5^x^4.5^^+3", {"1:0,0,0,0,0"}},
      {"fewer seats than the last push", "2^102^0^0^0^0", {"2:102,0,0,0,0"}},
      {"no seat", "", {}},
  };
  (void)ZTroop2Hero::create(9, 909, 0, 0, 0, 0);
  for (const auto& c : cases) {
    ZsockBusiness::handleMsg(std::string("4003|0|3`2|") + c.seatList);
    EXPECT_EQ(seats(), c.seats) << c.what;
  }

  // A refused push leaves the seats as they were.
  ZsockBusiness::handleMsg("4003|0|3`2|1^101^0^0^0^0");
  ZsockBusiness::handleMsg("4003|-80000|3`2|2^102^0^0^0^0");
  EXPECT_EQ(seats(), (std::vector<std::string>{"1:101,0,0,0,0"}));
  ASSERT_NE(ZTroop2Hero::getObj(1), nullptr);
  EXPECT_EQ(ZTroop2Hero::getObj(1)->userHeroId, 101u);
  EXPECT_EQ(ZTroop2Hero::getObj(2), nullptr);
}

TEST_F(Troop, CardsOnTheTroopAreFoundInTheirOwnPlaceOnly) {
  ZsockBusiness::handleMsg("4003|0|3`3|1^101^11^12^13^14`2^0^0^0^0^0`3^103^0^0^0^24");
  const struct {
    uint32_t id;
    bool hero, book, horse, armour, weapon;
  } cases[] = {
      {101, true, false, false, false, false}, {103, true, false, false, false, false},
      {14, false, true, false, false, false},  {24, false, true, false, false, false},
      {13, false, false, true, false, false},  {12, false, false, false, true, false},
      {11, false, false, false, false, true},  {102, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ZTroop2Hero::isOnTroop(c.id), c.hero);
    EXPECT_EQ(ZTroop2Hero::isBookUsed(c.id), c.book);
    EXPECT_EQ(ZTroop2Hero::isHorseUsed(c.id), c.horse);
    EXPECT_EQ(ZTroop2Hero::isArmorUsed(c.id), c.armour);
    EXPECT_EQ(ZTroop2Hero::isWeaponUsed(c.id), c.weapon);
    EXPECT_EQ(ZTroop2Hero::isItemUsed(c.id), c.book || c.horse || c.armour || c.weapon);
  }

  // Once the troop is gone, nothing is on it.
  ZsockBusiness::handleMsg("4003|0|3`0|");
  EXPECT_FALSE(ZTroop2Hero::isOnTroop(101));
  EXPECT_FALSE(ZTroop2Hero::isItemUsed(14));
}

TEST_F(Troop, TeamTotalsReachEveryScreenMinimumFirst) {
  // Nothing is written before the first totals push.
  EXPECT_EQ(ZItemMix::getInstance().apTxt->text(), "");
  EXPECT_EQ(ZTroop2View::getInstance().troopHeroAp->text(), "");

  ZsockBusiness::handleMsg("4002|0|500|300|120|80");
  const ZTroop2Model& model = ZTroop2Model::getInstance();
  EXPECT_EQ((std::vector<int>{model.getMinAp(), model.getMaxAp(), model.getMinDp(), model.getMaxDp()}),
            (std::vector<int>{300, 500, 80, 120}));
  EXPECT_EQ(rangeTexts(), (std::vector<std::string>{"300~500", "80~120", "300~500", "80~120", "300~500", "80~120",
                                                    "300~500", "80~120"}));

  // Values that are no numbers, and missing ones, read as 0; negative values stay as they are.
  ZsockBusiness::handleMsg("4002|0|x|-7|120");
  EXPECT_EQ(rangeTexts(),
            (std::vector<std::string>{"-7~0", "0~120", "-7~0", "0~120", "-7~0", "0~120", "-7~0", "0~120"}));
}

TEST_F(Troop, RefusedTotalsShowTheResultAndChangeNothing) {
  ZsockBusiness::handleMsg("4002|0|500|300|120|80");
  // Past the dispatcher's own test, the handler tests the result again.
  ZTroop2Controller::getInstance().handleSetApAndDp({"-80007", "9", "8", "7", "6"});
  EXPECT_EQ(ZTips::getInstance().msg(), "请先上阵英雄");
  EXPECT_EQ(ZTroop2Model::getInstance().getMaxAp(), 500);
  EXPECT_EQ(rangeTexts()[0], "300~500");
}

TEST_F(Troop, OnlyALaterSelectionOutsideTheTroopScreenOpensIt) {
  ZMainUi2View::getInstance().show();
  ZHome2View::getInstance().show();
  ASSERT_TRUE(ZTroop2Model::getInstance().getIsNeedShow());
  ZTroop2Controller& controller = ZTroop2Controller::getInstance();
  int& module = ZMainUi2Model::getInstance().currModule;
  const int home = Zconfig::moduleList.home;
  const int troop = Zconfig::moduleList.troop;

  // The strip's own first selection after login only picks the seat.
  controller.clkItem({.id = 1});
  EXPECT_TRUE(controller.isNotFirstClk);
  EXPECT_EQ(module, home);

  // A later one, with the strip on the home screen, presses the menu's troop button.
  controller.clkItem({.id = 2});
  EXPECT_EQ(module, troop);

  // On the troop screen a selection opens nothing.
  module = home;
  ZTroop2Model::getInstance().setIsNeedShow(false);
  controller.clkItem({.id = 3});
  EXPECT_EQ(module, home);
}

}  // namespace
