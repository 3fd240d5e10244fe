// Another player's troop: the answer read into seats, what a seat answers as a card, and the popup with its
// ranges, strip of small cards and card face with read-only equipment boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZfriendTroop/ZfriendTroopHeroSeat.h"
#include "ZfriendTroop/ZfriendTroopModel.h"
#include "ZfriendTroop/ZfriendTroopSmallCardWrap.h"
#include "ZfriendTroop/ZfriendTroopView.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "fight/fight_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// hid, userHid, level, levelExp, levelExpMax, starId, turnName, ap and defence ranges, then four item ids.
std::string hero(int hid, const std::string& turn = "普", const std::string& items = "0`0`0`0") {
  // The user id is the hid with a 9 in front, so hero(201) starts "201`9201`12`30`120`3`普" and a
  // test can tell which of the two ids it got back. The items argument is one string that brings
  // its own separators and has to hold four ids to keep the record at fifteen fields.
  return std::to_string(hid) + "`9" + std::to_string(hid) + "`12`30`120`3`" + turn + "`100`150`80`120`" + items;
}

// The tables hold heroes 201 and 202 and items 501 and 503. The tests use 999 as an id that
// neither table has.
class FriendTroop : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // The pools are static and outlive a test, so they are emptied here before the records are
    // made and again in TearDown.
    ZheroPrototype::heroPrototypePool.clear();
    ZitemPrototype::pool.clear();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([
      {"hid": 201, "camp": 1, "heroName": "凌霜", "heroImage": "h201.png", "desc": "北地剑客。"},
      {"hid": 202, "camp": 2, "heroName": "夜枭", "heroImage": "h202.png", "desc": "夜行者。"}])"),
              2);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([
      {"itemId": 501, "type": 1, "name": "青锋剑", "img": "i501.png"},
      {"itemId": 503, "type": 3, "name": "追风马", "img": "i503.png"}])"),
              2);
    (void)view();
  }
  void TearDown() override {
    ZheroPrototype::heroPrototypePool.clear();
    ZitemPrototype::pool.clear();
    FightTest::TearDown();
  }

  static ZfriendTroopView& view() { return ZfriendTroopView::getInstance(); }
  static ZfriendTroopModel& model() { return ZfriendTroopModel::getInstance(); }
  static std::string text(const char* name) { return rt::child<rt::TextField>(*view().view(), name).text(); }
  // The opacity of the small cards in strip order, which tells the selected one (1) from the rest
  // (0.5).
  static std::vector<double> alphas() {
    std::vector<double> a;
    for (const auto& c : view().smallCards()) a.push_back(c->view()->alpha());
    return a;
  }
  /// Which of the four boxes show their filled look.
  static std::vector<bool> filled() {
    // The boxes are listed in the order of the four item ids at the end of a hero record, so
    // "501`0`503`0" reads as true, false, true, false.
    std::vector<bool> out;
    for (const char* box : {"btnWeapon", "btnArmor", "btnJewelry", "btnBook"})
      out.push_back(
          rt::child<rt::DisplayObject>(rt::child<rt::Container>(*view().cardInfo().view(), box), "bgItem").visible());
    return out;
  }
};

TEST_F(FriendTroop, TheAnswerOpensThePopupOnTheFirstHero) {
  // After the code and the result come the four range values, then one field per hero.
  ZsockBusiness::handleMsg("1107|0|100`200`50`80|" + hero(201) + "|" + hero(202, "神", "501`0`503`0"));
  EXPECT_TRUE(view().view()->visible());
  EXPECT_EQ(text("apDesc"), "100~200");
  EXPECT_EQ(text("defendDesc"), "50~80");
  ASSERT_EQ(view().smallCards().size(), 2u);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0.5}));
  // The second card sits one card width along, so the strip has no gap between the two.
  EXPECT_DOUBLE_EQ(view().smallCards()[1]->view()->x(), view().smallCards()[0]->view()->width());
  ASSERT_NE(view().cardInfo().card(), nullptr);
  // The card answers with the user id of the record, 9201, not with the hid 201.
  EXPECT_EQ(view().cardInfo().card()->getId(), 9201);
  EXPECT_EQ(filled(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(view().cardInfo().weaponId, 0);

  // A click on the second card shows its hero with the equipment it wears.
  rt::Event click(rt::ev::Click, true);
  view().smallCards()[1]->view()->dispatchEvent(click);
  // The index counts from zero, so the second card is 1.
  EXPECT_EQ(model().nowShowHeroIndex, 1);
  EXPECT_EQ(alphas(), (std::vector<double>{0.5, 1}));
  EXPECT_EQ(view().cardInfo().card()->getId(), 9202);
  EXPECT_EQ(filled(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(view().cardInfo().weaponId, 501);
  EXPECT_EQ(view().cardInfo().jewelryId, 503);

  // Clicking the selected card shows the same hero again.
  view().smallCards()[1]->view()->dispatchEvent(click);
  // A second click does not toggle the selection off.
  EXPECT_EQ(alphas(), (std::vector<double>{0.5, 1}));
  EXPECT_EQ(view().cardInfo().card()->getId(), 9202);

  // The next answer starts again from the first hero, the strip rebuilt.
  ZsockBusiness::handleMsg("1107|0|1`2`3`4|" + hero(202));
  // The index was 1 and the new answer has a single hero, so an index kept from before would point
  // past the end of the list.
  EXPECT_EQ(model().nowShowHeroIndex, 0);
  EXPECT_EQ(alphas(), (std::vector<double>{1}));
  EXPECT_EQ(text("apDesc"), "1~2");
}

TEST_F(FriendTroop, AnAnswerWithoutHeroesLeavesTheFaceEmpty) {
  // A hero with equipment is shown first, so that the answer without heroes has a card and two
  // filled boxes to clear.
  ZsockBusiness::handleMsg("1107|0|100`200`50`80|" + hero(202, "神", "501`0`503`0"));
  ZsockBusiness::handleMsg("1107|0|0`0`0`0");
  EXPECT_TRUE(view().smallCards().empty());
  EXPECT_EQ(view().cardInfo().card(), nullptr);
  EXPECT_EQ(filled(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(text("apDesc"), "0~0");
  // An error answer never reaches the model.
  ZsockBusiness::handleMsg("1107|-13000");
  // The text is still the one written by the answer before, since the error carries no ranges to
  // replace it.
  EXPECT_EQ(text("apDesc"), "0~0");
}

TEST_F(FriendTroop, TheEquipmentPicturesGoIntoTheirBoxes) {
  servePicture("itemCardSmall", "i501.png", 200, 200);
  servePicture("itemCardSmall", "i503.png", 40, 40);
  // The model is fed directly with the fields that follow the message code: the result, the
  // ranges, then the hero. Item 999 is in the last place, which belongs to the book box.
  model().initZfriendTroopModel({"0", "0`0`0`0", hero(201, "普", "501`0`503`999")});
  // The pictures are asked for when the hero is shown and arrive only here, so looking for them
  // earlier would find nothing.
  deliver();
  auto& face = *view().cardInfo().view();
  auto* weapon = rt::findByName(rt::child<rt::Container>(face, "btnWeapon"), "itemImg");
  auto* horse = rt::findByName(rt::child<rt::Container>(face, "btnJewelry"), "itemImg");
  ASSERT_TRUE(weapon && horse);
  // A large picture is fitted to its box; a small one is centred.
  EXPECT_DOUBLE_EQ(weapon->width(), 80);
  // The 200 wide picture above was scaled down to 80. This one keeps its 40 and is centred in the
  // same 80: (80 - 40) / 2 = 20.
  EXPECT_DOUBLE_EQ(horse->x(), 20);
  // An item the table lacks shows the filled look without a picture.
  EXPECT_EQ(filled(), (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(rt::findByName(rt::child<rt::Container>(face, "btnBook"), "itemImg"), nullptr);
}

TEST_F(FriendTroop, AnEquipmentPictureOfTheHeroShownBeforeNeverArrives) {
  // Both pictures are served, so a missing weapon picture below comes from the change of hero and
  // not from a failed load.
  servePicture("itemCardSmall", "i501.png", 40, 40);
  servePicture("itemCardSmall", "i503.png", 40, 40);
  model().initZfriendTroopModel({"0", "0`0`0`0", hero(201, "普", "501`0`0`0"), hero(202, "神", "0`0`503`0")});
  // The second hero is shown before the first one's weapon came.
  model().nowShowHeroIndex = 1;
  // The switch has to come before deliver(), while the first hero's weapon picture is still on its
  // way. The index is set by hand, and this call draws the hero it points to.
  view().showHeroCard();
  deliver();
  auto& face = *view().cardInfo().view();
  // The box is shared by both heroes, so a late picture would show a weapon that the second hero
  // does not wear.
  EXPECT_EQ(rt::findByName(rt::child<rt::Container>(face, "btnWeapon"), "itemImg"), nullptr);
  EXPECT_NE(rt::findByName(rt::child<rt::Container>(face, "btnJewelry"), "itemImg"), nullptr);
  EXPECT_EQ(filled(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(FriendTroop, ASeatAnswersAsACardOfAnotherPlayersHero) {
  ZfriendTroopHeroSeat s;
  s.initZfriendTroopHeroSeat(hero(202, "神"));
  EXPECT_EQ(s.getType(), 1);
  EXPECT_EQ(s.getPrototypeId(), 202);
  // The turn name goes before the hero's name from the table, joined by a dot.
  EXPECT_EQ(s.getName(), "神·夜枭");
  EXPECT_EQ(s.getHtmlName(), "<font color = '#e4ff00'>神·夜枭</font>");
  EXPECT_EQ(s.getLargeCardImgUrl(), Zcommon::getResourceUrl("card", "h202.png"));
  EXPECT_EQ(s.getSmallCardImgUrl(), Zcommon::getResourceUrl("hero", "h202.png"));
  EXPECT_EQ(s.getApDesc(), "100~150");
  EXPECT_EQ(s.getDpDesc(), "80~120");
  EXPECT_EQ(s.getLevelShow(), "12/30");
  // The share of the level's experience in percent: 30 of 120 is 25.
  EXPECT_EQ(s.getLevelExpStr(), "25");
  EXPECT_EQ(s.getCardDesc(), "夜行者。");
  EXPECT_EQ(s.getCampIconName(), "亡灵");
  EXPECT_EQ(s.getCampIconPropName(), "camp2");
  EXPECT_EQ(s.getEquipInfo(), "英雄卡牌");
  EXPECT_EQ(s.getSkillDesc(), "");

  struct Case {
    std::string record, name, html, campProp;
  };
  // The turn 普 adds no prefix to the name. 妖 does add one but has no colour of its own, so it
  // falls back to white like 普.
  const std::vector<Case> cases = {
      {hero(201, "普"), "凌霜", "<font color = '#FFFFFF'>凌霜</font>", "camp1"},
      {hero(201, "真"), "真·凌霜", "<font color = '#00ff00'>真·凌霜</font>", "camp1"},
      {hero(201, "魔"), "魔·凌霜", "<font color = '#00eaff'>魔·凌霜</font>", "camp1"},
      {hero(201, "妖"), "妖·凌霜", "<font color = '#FFFFFF'>妖·凌霜</font>", "camp1"},
      // A hero the table lacks has no name, picture or camp of its own.
      {hero(999, "普"), "", "<font color = '#FFFFFF'></font>", "camp1"},
  };
  // One seat is used for all the records, so a value left over from the record before would show
  // up here.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    s.initZfriendTroopHeroSeat(c.record);
    EXPECT_EQ(s.getName(), c.name);
    EXPECT_EQ(s.getHtmlName(), c.html);
    EXPECT_EQ(s.getCampIconPropName(), c.campProp);
  }
  // The seat still holds the last case, hero 999, so that case has to stay at the end of the list.
  EXPECT_EQ(s.getLargeCardImgUrl(), "");
  s.initZfriendTroopHeroSeat("x`y`1`1`3");
  // An unreadable id reads as 0. The experience is 1 of 3, and the percentage is written out
  // unrounded.
  EXPECT_EQ(s.hid, 0);
  EXPECT_EQ(s.getLevelExpStr(), "33.333333333333336");
  s.initZfriendTroopHeroSeat("");
  // An empty record has no experience maximum to divide by, and the answer is a plain 0.
  EXPECT_EQ(s.getLevelExpStr(), "0");
}

TEST_F(FriendTroop, OnlyTheSmallCardsAndTheCloseButtonTakeTaps) {
  enableClickSound();
  // The hero wears a weapon, so the box tapped below is a filled one and still does not react.
  ZsockBusiness::handleMsg("1107|0|100`200`50`80|" + hero(201, "普", "501`0`0`0"));
  auto& face = *view().cardInfo().view();
  auto& weapon = rt::child<rt::DisplayObject>(face, "btnWeapon");
  tap(weapon);
  EXPECT_EQ(clickSounds(), 0);
  EXPECT_TRUE(view().view()->visible());
  EXPECT_FALSE(rt::child<rt::DisplayObject>(face, "sidebar").visible());
  press(rt::child<rt::DisplayObject>(*view().view(), "closeBtn"));
  EXPECT_FALSE(view().view()->visible());
  // The count covers the whole test, so the one sound is that of the close button.
  EXPECT_EQ(clickSounds(), 1);
}

}  // namespace
