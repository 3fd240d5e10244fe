// Item cards: records from the server by item kind, the pool and its queries, the answers of the card
// interface per kind, display cards made from the item table, the skill text, and the offer lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZoneHeroModel.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZcardModelMan/ZcardModelMan.h"
#include "Zitem2/ZitemModel.h"
#include "Zitem2/ZitemOne.h"
#include "card_fixture.h"

namespace {

using cards_test::keysOf;

ZitemModel& pool() { return ZitemModel::getInstance(); }

// The "0" stands for the result of a message, which addItemPool skips. A refused record gives key
// 0 and so a null card.
std::shared_ptr<ZitemOne> add(const std::string& text) { return pool().getItemOne(pool().addItemPool({"0", text})); }

class ItemCards : public cards_test::CardTest {};

}  // namespace

TEST_F(ItemCards, AGainAddsEveryRecordAndGivesTheLastKey) {
  EXPECT_EQ(pool().addItemPool({"0", "501`11`2`30`5`50", "502`12`1`18`0`40"}), 12);
  EXPECT_EQ(keysOf(ZitemModel::getInstance().getFilterObject(2, {3})), (std::vector<int>{11}));
  // With no record after the result, or with an empty list, the answer is 1, not 0; 0 is what
  // refused records give below.
  EXPECT_EQ(pool().addItemPool({"0"}), 1);
  EXPECT_EQ(pool().addItemPool({}), 1);

  // A record for a known id fills the same object again.
  const auto card = pool().getItemOne(11);
  // This road takes one record already split, with no result in front: item id, instance id,
  // level, value, exp, exp maximum.
  EXPECT_EQ(pool().addOnePool({"501", "11", "3", "33", "6", "60"}), 11);
  EXPECT_EQ(pool().getItemOne(11), card);
  EXPECT_EQ(card->getCardLv(), 3);
  EXPECT_EQ(card->getApDesc(), "33-33");
}

TEST_F(ItemCards, RecordsWithoutAnInstanceIdAreRefused) {
  // The records fail for an empty text, a missing id, an id of 0 and an unreadable id.
  EXPECT_EQ(pool().addItemPool({"0", "", "501", "501`0`1`1`1`1", "501`x"}), 0);
  EXPECT_EQ(pool().getItemOne(0), nullptr);
  EXPECT_EQ(pool().getItemNum(501), 0);
}

TEST_F(ItemCards, RecordsAreReadByItemKind) {
  // The kind comes from the item table, so the same trailing fields are read differently. A
  // fragment has a fixed level of 1 and ignores the rest; an unknown kind or a missing row gives
  // zeros but still a card. Exp text is a whole percentage with the fraction cut, 1 of 3 giving
  // 33, unlike that of hero cards.
  const struct {
    const char* what;
    std::string text;
    int level, incNum, exp, expMax;
    std::string expText;
  } cases[] = {
      {"weapon", "501`1`4`40`1`3", 4, 40, 1, 3, "33"},
      {"short weapon", "501`2`4", 4, 0, 0, 0, "0"},
      {"bad numbers", "502`3`x`1e3`-`5", 0, 0, 0, 5, "0"},
      {"fragment with extra values", "506`4`9`9`9`9`9", 1, 0, 0, 0, "0"},
      {"unknown kind", "507`5`9`9`9`9", 0, 0, 0, 0, "0"},
      {"no row", "999`6`9`9`9`9", 0, 0, 0, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto card = add(c.text);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCardLv(), c.level);
    EXPECT_EQ(card->getIncNum(), c.incNum);
    EXPECT_EQ(card->getLevelExp(), c.exp);
    EXPECT_EQ(card->getLevelExpMax(), c.expMax);
    EXPECT_EQ(card->getLevelExpStr(), c.expText);
  }
}

TEST_F(ItemCards, AnswersByItemKind) {
  // For the known kinds the card type is the table's type plus one, as hero cards take 1. Weapons
  // and armour show their value as a range with equal ends, mounts and books as a percentage,
  // fragments not at all. An unknown kind or a missing row answers -1 and borrows the weapon's
  // camp name and icon, so those two cannot tell whether a card is a weapon.
  const struct {
    std::string text;
    int type;
    std::string info, campName, campProp, value;
  } cases[] = {
      {"501`1`2`25`0`10", 2, "武器信息", "武器", "camp3", "25-25"},
      {"502`2`2`18`0`10", 3, "防具信息", "防具", "camp4", "18-18"},
      {"503`3`2`10`0`10", 4, "首饰信息", "首饰", "camp5", "10%"},
      {"505`4`2`12`0`10", 5, "宝物信息", "神器", "camp6", "12%"},
      {"506`5", 6, "碎片信息", "碎片", "camp7", ""},
      {"507`6`2`5`0`10", -1, "", "武器", "camp3", ""},
      {"999`7`2`5`0`10", -1, "", "武器", "camp3", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto card = add(c.text);
    EXPECT_EQ(card->getType(), c.type);
    EXPECT_EQ(card->getEquipInfo(), c.info);
    EXPECT_EQ(card->getCampIconName(), c.campName);
    EXPECT_EQ(card->getCampIconPropName(), c.campProp);
    EXPECT_EQ(card->getApDesc(), c.value);
    EXPECT_EQ(card->getDpDesc(), c.value);
  }
}

TEST_F(ItemCards, TextsOfACardComeFromItsRow) {
  const auto card = add("501`9`12`25`7`20");
  EXPECT_EQ(card->getId(), 9);
  EXPECT_EQ(card->getPrototypeId(), 501);
  EXPECT_EQ(card->getName(), "青锋剑");
  EXPECT_EQ(card->getHtmlName(), "青锋剑");
  EXPECT_EQ(card->getCardImg(), "item_501.png");
  EXPECT_EQ(card->getLargeCardImgUrl(), "assets2/itemCardLarge/item_501.png");
  EXPECT_EQ(card->getSmallCardImgUrl(), "assets2/itemCardSmall/item_501.png");
  EXPECT_EQ(card->getStarLv(), 3);
  EXPECT_EQ(card->getCardDesc(), "利剑。");
  EXPECT_EQ(card->getCardLvStr(), "12");
  EXPECT_EQ(card->getLevelShow(), "12/30");
  // 7 of 20 is 35 percent.
  EXPECT_EQ(card->getLevelExpStr(), "35");
  EXPECT_EQ(card->getCampImg(), "");

  const auto noRow = add("999`10`1`1`1`1");
  EXPECT_EQ(noRow->getName(), "");
  EXPECT_EQ(noRow->getLargeCardImgUrl(), "");
  EXPECT_EQ(noRow->getStarLv(), 0);
  // Without a row there are no stars, so the cap is 0 as well.
  EXPECT_EQ(noRow->getLevelShow(), "0/0");
}

TEST_F(ItemCards, DisplayCardsTakeTheValueOfTheirKindAndNeverEnterThePool) {
  // The subtype picks the column that gives the value: mount 503 takes its silver increase of 10,
  // book 505 its rate of 12 and book 508 its increase of 30. Mount 504 has a subtype of 9 and
  // shows 0%, although its row has an exp increase of 7.
  const struct {
    int itemId;
    std::string value;
  } cases[] = {{501, "25-25"}, {502, "18-18"}, {503, "10%"}, {504, "0%"},
               {505, "12%"},   {508, "30%"},   {506, ""},    {507, ""}};
  for (const auto& c : cases) {
    ZitemOne card;
    card.initItemPrototype(c.itemId);
    EXPECT_EQ(card.getApDesc(), c.value) << c.itemId;
    EXPECT_EQ(card.getId(), 0);
    EXPECT_EQ(card.getPrototypeId(), c.itemId);
    EXPECT_EQ(card.getCardLv(), 1);
    EXPECT_EQ(card.getLevelExp(), 0);
    EXPECT_EQ(card.getLevelExpMax(), 1);
  }
  ZitemOne missing;
  missing.initItemPrototype(999);
  EXPECT_EQ(missing.getType(), -1);
  EXPECT_EQ(missing.getName(), "");
  // Item 501 was just built as a display card, and the pool still counts none.
  EXPECT_EQ(pool().getItemNum(501), 0);
  EXPECT_EQ(keysOf(pool().getFilterObject(2, {1, 2, 3, 4, 5})), (std::vector<int>{}));
}

TEST_F(ItemCards, SkillTextListsEachDescriptionOnce) {
  // Item 501 is named in the conditions of skills 13, 14 and 15. Skill 15 has the same description
  // as 14 and is dropped although its name differs. Item 502 matches only as the second id in the
  // condition of skill 14.
  const struct {
    int itemId;
    std::string want;
  } cases[] = {
      {501, "神兵：持剑攻击提升\n合璧：同心"},
      {502, "合璧：同心"},
      {503, ""},
  };
  for (const auto& c : cases) {
    ZitemOne card;
    card.initItemPrototype(c.itemId);
    EXPECT_EQ(card.getSkillDesc(), c.want) << c.itemId;
    // A second question gives the same answer: nothing is remembered between them.
    EXPECT_EQ(card.getSkillDesc(), c.want) << c.itemId;
  }
}

TEST_F(ItemCards, QueriesLeaveOutWornItems) {
  (void)pool().addItemPool({"0", "501`1`1`25`0`10", "501`2`1`25`0`10", "502`3`1`18`0`10", "503`4`1`10`0`10",
                            "505`5`1`12`0`10", "506`6", "508`7`1`30`0`10", "505`8`1`12`0`10"});
  (void)ZTroop2Hero::create(1, 90, 2, 0, 0, 8);

  // The total includes the worn weapon 2; the count after it and the offer list leave it out.
  EXPECT_EQ(pool().getItemNum(501), 2);
  EXPECT_EQ(pool().getItemOntInTroopNum(501), 1);
  EXPECT_EQ(pool().getItemNum(999), 0);
  std::vector<int> offer;
  for (const auto& c : pool().getSameCardOffer(501)) offer.push_back(c->getId());
  EXPECT_EQ(offer, (std::vector<int>{1}));
  EXPECT_EQ(keysOf(pool().getFilterObject(2, {3})), (std::vector<int>{1, 2}));
  // Worn book 8 is still listed here; getTroopFilterObj, with the same kind and stars, drops it.
  EXPECT_EQ(keysOf(pool().getFilterObject(5, {3, 4})), (std::vector<int>{5, 7, 8}));
  EXPECT_EQ(keysOf(pool().getTroopFilterObj(5, {3, 4})), (std::vector<int>{5, 7}));
  EXPECT_EQ(keysOf(pool().getTroopFilterObj(5, {})), (std::vector<int>{}));

  // A weapon takes weapons, armour and mounts of the listed stars; a book takes only books.
  const auto weapon = pool().getItemOne(1);
  // Weapon 1 is the target and weapon 2 is worn, which leaves the armour and the mount. Fragment 6
  // and books 5 and 7 have 4, 4 and 3 stars, so it is their kind that keeps them out.
  EXPECT_EQ(keysOf(pool().getFilterSelOfterObject({2, 3, 4}, *weapon)), (std::vector<int>{3, 4}));
  const auto book = pool().getItemOne(5);
  // Book 5 is the target and book 8 is worn, so only 7 is left.
  EXPECT_EQ(keysOf(pool().getFilterSelOfterObject({3, 4}, *book)), (std::vector<int>{7}));
  EXPECT_EQ(keysOf(pool().getFilterSelOfterObject({1}, *book)), (std::vector<int>{}));
}

TEST_F(ItemCards, DeletionsIgnoreIdsNotInThePool) {
  (void)pool().addItemPool({"0", "506`1", "506`2", "506`3", "501`4`1`1`1`1"});
  const auto kept = pool().getItemOne(4);
  // The first text is the result and is skipped; of the others only 2 names a card. The unreadable
  // "x" must not stop the removal or take another card with it.
  pool().deleteHero({"0", "2", "77", "x"});
  EXPECT_EQ(pool().getItemNum(506), 2);
  pool().deleteHero({});
  // Plain ids come without a result in front, so 1 is removed.
  pool().deleteHeroArr({1, 55});
  EXPECT_EQ(pool().getItemNum(506), 1);
  // The keys alone decide; the null pointers are not followed.
  pool().deleteItemObj(std::map<int, std::shared_ptr<ZitemOne>>{{3, nullptr}, {66, nullptr}});
  EXPECT_EQ(pool().getItemNum(506), 0);
  pool().clearModelData();
  EXPECT_EQ(pool().getItemOne(4), nullptr);
  // The shared pointer keeps the card whole after the pool has let it go.
  EXPECT_EQ(kept->getName(), "青锋剑");
}

TEST_F(ItemCards, OfferCandidatesByTableType) {
  // One hero and one weapon of each pair go into the troop below, so a single candidate must
  // remain for each table.
  ZheroCardModel2::getInstance().initHeroPool({"0", "201`1`1`0`1`3`普", "201`2`1`0`1`3`普", "202`3`1`0`1`4`普"});
  (void)pool().addItemPool({"0", "501`11`1`1`1`1", "501`12`1`1`1`1"});
  (void)ZTroop2Hero::create(1, 2, 12, 0, 0, 0);

  const auto ids = [](int tableType, int prototypeId) {
    std::vector<int> out;
    for (const auto& c : ZcardModelMan::getInstance().getSameCard(tableType, prototypeId)) out.push_back(c->getId());
    return out;
  };
  // Table type 1 asks the hero pool and 2 the item pool. Other types give an empty list, even with
  // an id that one of the pools holds.
  EXPECT_EQ(ids(1, 201), (std::vector<int>{1}));
  EXPECT_EQ(ids(2, 501), (std::vector<int>{11}));
  EXPECT_EQ(ids(1, 999), (std::vector<int>{}));
  EXPECT_EQ(ids(0, 201), (std::vector<int>{}));
  EXPECT_EQ(ids(3, 501), (std::vector<int>{}));
  EXPECT_EQ(ids(4, 501), (std::vector<int>{}));
}

TEST_F(ItemCards, AnItemIsWornInAnyOfTheFourPlacesOfAnySeat) {
  (void)ZTroop2Hero::create(1, 90, 11, 12, 0, 0);
  (void)ZTroop2Hero::create(2, 91, 0, 0, 13, 14);
  // The items sit in different places and on two seats, so a search that stopped at the first seat
  // or left out a place would miss one.
  for (uint32_t id : {11u, 12u, 13u, 14u}) EXPECT_TRUE(ZTroop2Hero::isItemUsed(id)) << id;
  EXPECT_FALSE(ZTroop2Hero::isItemUsed(15));
  EXPECT_TRUE(ZTroop2Hero::isOnTroop(91));
  // Hero and item ids are looked up apart: 11 is worn as an item but is no hero of the troop.
  EXPECT_FALSE(ZTroop2Hero::isOnTroop(11));
}
