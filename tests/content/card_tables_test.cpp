// The card, skill and goods tables: the lookups that join tables, the lists picked from a pool, picture
// addresses, and the texts built from records.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Zcommon.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "data/ZrestraintSkillPrototype.h"
#include "data/ZskillPrototype.h"

namespace {

// A file that can't be opened reads as empty text. makeRecords answers that with -1, so a wrong
// path stops SetUp at the assertion that prints the file name.
std::string readFixture(const std::string& file) {
  std::ifstream in(std::string(ZCLIENT_SOURCE_DIR) + "/tools/fixtures/assets2/prototype/" + file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The key is a pointer to a data member, applied to what each list element points to, so the
// elements must not be null. The cast lets signed and unsigned id fields be compared with the same
// kind of vector.
template <class List, class Key>
std::vector<int32_t> idsOf(const List& list, Key key) {
  std::vector<int32_t> out;
  for (const auto& r : list) out.push_back(static_cast<int32_t>((*r).*key));
  return out;
}

// Every case starts from the fixture tables alone, also when the cases share one process.
class CardTables : public ::testing::Test {
 protected:
  // The pools are static and makeRecords adds to them without emptying them, so each one is
  // cleared before the tables are read. poolWithItem is filled from the same skill rows as the
  // skill pool, and the two are therefore cleared together. A failed assertion here keeps the body
  // of the case from running.
  void SetUp() override {
    ZheroPrototype::heroPrototypePool.clear();
    ZskillPrototype::pool.clear();
    ZskillPrototype::poolWithItem.clear();
    ZitemPrototype::pool.clear();
    ZrestraintSkillPrototype::pool.clear();
    ZgoodPrototype::goodPrototypePool.clear();
    Zcommon::cdnPrefixUrl.clear();
    // Only the first entry spells out std::pair. The element type is deduced from it, and the
    // braced entries after it are converted to that type, so whichever entry stands first must
    // name it.
    for (const auto& [cls, file] : {std::pair{"ZheroPrototype", "heroPrototype.json"},
                                    {"ZskillPrototype", "skillPrototype.json"},
                                    {"ZitemPrototype", "itemPrototype.json"},
                                    {"ZrestraintSkillPrototype", "restraintSkillPrototype.json"},
                                    {"ZgoodPrototype", "goodPrototype.json"}})
      ASSERT_GT(Zprototype::makeRecords(cls, readFixture(file)), 0) << file;
  }
  // The prefix is static too, and one case sets it; clearing it here keeps that address from
  // reaching whatever runs next in the process.
  void TearDown() override { Zcommon::cdnPrefixUrl.clear(); }
};

}  // namespace

// The stored field is one text, "301|302|311" for hero 103, and the getter returns its parts as
// strings, not numbers. A hero without restraint skills must give a list of no elements, which
// differs from a list holding one empty string.
TEST_F(CardTables, HeroRestraintSkillsSplitAtTheBar) {
  const struct {
    uint32_t hid;
    std::vector<std::string> ids;
  } cases[] = {
      {101, {}},
      {102, {"301"}},
      {103, {"301", "302", "311"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hid);
    const ZheroPrototype* hero = ZheroPrototype::getHeroPrototype(c.hid);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getKingRestrainSkill(), c.ids);
  }
  EXPECT_EQ(ZheroPrototype::getHeroPrototype(999), nullptr);
}

// The record stores its list when first asked, so later changes to the skill table don't reach it.
// The static lookup walks the pool on each call and does see them.
TEST_F(CardTables, AHeroKeepsTheSkillListOfItsFirstAskingWhileTheStaticListIsNewEachTime) {
  const ZheroPrototype* hero = ZheroPrototype::getHeroPrototype(101);
  ASSERT_NE(hero, nullptr);
  const auto& first = hero->getSkillList();
  EXPECT_EQ(idsOf(first, &ZskillPrototype::skillId), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(first[0]->skillName, "破阵");

  // The skill table made again: skill 1 renamed, a third skill for the hero.
  ASSERT_EQ(Zprototype::makeRecords("ZskillPrototype", R"([
      {"skillId": 1, "hid": 101, "skillName": "新破阵"},
      {"skillId": 9, "hid": 101, "skillName": "后补"}])"),
            2);
  const auto& again = hero->getSkillList();
  // Comparing addresses shows that the second call returns the stored list itself, not an equal
  // list built afresh.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(idsOf(again, &ZskillPrototype::skillId), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(again[0]->skillName, "破阵");  // the kept record outlives its replacement in the pool

  // The second load adds to the pool: skill 1 is replaced under its id, skill 2 stays from the
  // fixture and skill 9 is new, which gives 1, 2, 9.
  EXPECT_EQ(idsOf(ZskillPrototype::getSkillList(101), &ZskillPrototype::skillId), (std::vector<int32_t>{1, 2, 9}));
  EXPECT_EQ(ZskillPrototype::getSkillList(101)[0]->skillName, "新破阵");
  EXPECT_TRUE(ZheroPrototype::getHeroPrototype(103)->getSkillList().empty());  // a hero without skills
  EXPECT_TRUE(ZskillPrototype::getSkillList(999).empty());
}

TEST_F(CardTables, HeroPictureAddressesAndNick) {
  const ZheroPrototype* hero = ZheroPrototype::getHeroPrototype(101);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->getLargeCardImgUrl(), "assets2/card/hero_101.png");
  EXPECT_EQ(hero->getSmallCardImgUrl(), "assets2/hero/hero_101.png");
  Zcommon::cdnPrefixUrl = "http://cdn.test/zandor/";
  EXPECT_EQ(hero->getLargeCardImgUrl(Zcommon::Source::Remote), "http://cdn.test/zandor/card/hero_101.png");

  EXPECT_EQ(hero->getNick("真"), "真·秦远山");
  // The dot is put in even when the title is empty, so a caller who wants the bare name must not
  // use getNick for it.
  EXPECT_EQ(hero->getNick(""), "·秦远山");

  // A picture name from the table that would reach outside the asset folder gives no address.
  ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid": 7, "heroImage": "../secret.png"}])"), 1);
  // The name is refused for the local small picture and for the remote large one alike, and the
  // caller gets empty text instead of a partial address.
  EXPECT_EQ(ZheroPrototype::getHeroPrototype(7)->getSmallCardImgUrl(), "");
  EXPECT_EQ(ZheroPrototype::getHeroPrototype(7)->getLargeCardImgUrl(Zcommon::Source::Remote), "");
}

TEST_F(CardTables, ItemListsByTypeAndByBookInAscendingId) {
  // A book and a mount that name book 41 as theirs are no fragments of it; fragments of book 42 come out of
  // order in the file.
  ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([
      {"itemId": 422, "type": 5, "belongBook": 42, "posId": 2},
      {"itemId": 421, "type": 5, "belongBook": 42, "posId": 1},
      {"itemId": 47, "type": 4, "belongBook": 41},
      {"itemId": 35, "type": 3, "belongBook": 41}])"),
            4);
  // The lists are gathered while this array is being initialised, so it has to stand after the
  // load above. Mount 35 then appears among the mounts although it names book 41, and books 41 and
  // 47 stay out of the fragments of book 41.
  const struct {
    const char* what;
    Zlist<ZitemPrototype> list;
    std::vector<int32_t> ids;
  } cases[] = {
      {"weapons", ZitemPrototype::getObjsByType(1), {11, 12}},
      {"mounts", ZitemPrototype::getObjsByType(3), {31, 32, 33, 34, 35}},
      {"no such type", ZitemPrototype::getObjsByType(9), {}},
      {"book 41", ZitemPrototype::getObjsByBookId(41), {411, 412, 413, 414, 415, 416}},
      {"book 42", ZitemPrototype::getObjsByBookId(42), {421, 422}},
      {"book without fragments", ZitemPrototype::getObjsByBookId(43), {}},
      {"no such book", ZitemPrototype::getObjsByBookId(0), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(idsOf(c.list, &ZitemPrototype::itemId), c.ids) << c.what;
  // A lookup of one item answers an unknown id with null, whereas the list lookups above answer
  // with an empty list.
  EXPECT_EQ(ZitemPrototype::getObj(999), nullptr);
}

TEST_F(CardTables, ItemBonusNamesByTypeAndKind) {
  ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([
      {"itemId": 90, "type": 3, "horseType": 5},
      {"itemId": 91, "type": 4, "skyBookType": 0},
      {"itemId": 92, "type": 6}])"),
            3);
  // The type settles the name for items such as 11 and 21. Mounts and books need their kind as
  // well, horseType or skyBookType, and a combination without a name gives empty text.
  const struct {
    int32_t itemId;
    const char* name;
  } cases[] = {
      {11, "攻击力"},
      {21, "防御力"},
      {31, "额外获得经验"},
      {32, "额外获得银币"},
      {33, "精力恢复速度"},
      {34, "体力恢复速度"},
      {41, "最大攻击力增加"},
      {43, "最小攻击力增加"},
      {44, "最大防御力增加"},
      {45, "最小防御力增加"},
      {46, "打出最大攻击力概率增加"},
      {42, "打出最大防御力概率增加"},
      {411, ""},  // a fragment
      {90, ""},   // a mount kind without a name
      {91, ""},   // a book kind without a name
      {92, ""},   // an item type without a bonus
      {999, ""},  // not in the table
  };
  for (const auto& c : cases) EXPECT_EQ(ZitemPrototype::getPrototypeIncDesc(c.itemId), c.name) << c.itemId;
}

TEST_F(CardTables, ItemBonusChangeTextPutsTheNewValueInTheTrainingColour) {
  // The percent sign depends on the bonus: attack and defence values stand bare, while mount
  // bonuses and the chance on book 42 carry it on both numbers. Item 32 going from 5 to 8 gives
  // 5%→8%, with only the second number inside the font tag. Equal values still get the arrow, and
  // an unknown item gives no text at all, not even the arrow.
  const struct {
    int32_t itemId, before, after;
    const char* text;
  } cases[] = {
      {32, 5, 8, "额外获得银币：5%→<font color = '#ff0000'>8%</font>"},
      {11, 30, 45, "攻击力：30→<font color = '#ff0000'>45</font>"},
      {22, 70, 70, "防御力：70→<font color = '#ff0000'>70</font>"},
      {42, 8, 12, "打出最大防御力概率增加：8%→<font color = '#ff0000'>12%</font>"},
      {31, -1, 0, "额外获得经验：-1%→<font color = '#ff0000'>0%</font>"},
      {411, 1, 2, "：1→<font color = '#ff0000'>2</font>"},  // a fragment has no bonus name
      {999, 1, 2, ""},                                      // not in the table
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZitemPrototype::getPrototypeIncChangeHtmlDesc(c.itemId, c.before, c.after), c.text) << c.itemId;
}

TEST_F(CardTables, RestraintFamiliesListEveryLevelInAscendingId) {
  // A level filed out of order and a row of another family between.
  ASSERT_EQ(Zprototype::makeRecords("ZrestraintSkillPrototype", R"([
      {"skillId": 305, "skillType": 30, "level": 5, "nameTitle": "震慑"},
      {"skillId": 312, "skillType": 31, "level": 2},
      {"skillId": 300, "skillType": 30, "level": 0, "nameTitle": "震慑"}])"),
            3);
  // The argument is the family number, not a skill id. Ids 303 and 304 don't exist, and the list
  // closes up over the gap: 302 is followed directly by 305.
  const struct {
    int32_t skillType;
    std::vector<int32_t> ids;
  } cases[] = {
      {30, {300, 301, 302, 305}},
      {31, {311, 312}},
      {99, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(idsOf(ZrestraintSkillPrototype::getSameCampSkillObj(c.skillType), &ZrestraintSkillPrototype::skillId),
              c.ids)
        << c.skillType;
  EXPECT_EQ(ZrestraintSkillPrototype::getObj(302)->name, "震慑·二重");
  EXPECT_EQ(ZrestraintSkillPrototype::getObj(999), nullptr);
}

TEST_F(CardTables, GoodsByTypeAndTheirPriceWords) {
  const struct {
    int32_t type;
    std::vector<int32_t> ids;
  } lists[] = {
      {1, {30}},
      {2, {40}},
      {3, {16, 17, 18, 24}},
      {0, {}},
  };
  // This loop runs before the extra goods are filed below, so the expected lists contain fixture
  // goods only.
  for (const auto& c : lists)
    EXPECT_EQ(idsOf(ZgoodPrototype::getGoodPrototypeList(c.type), &ZgoodPrototype::goodId), c.ids) << c.type;

  ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([
      {"goodId": 91, "priceType": 3}, {"goodId": 92, "priceType": 0}, {"goodId": 93, "priceType": 4}])"),
            3);
  // Price type 3 has a word of its own, while 0 and 4 lie on either side of the named types and
  // give empty text, not null.
  const struct {
    uint32_t goodId;
    const char* word;
  } words[] = {
      {16, "金币"}, {24, "银币"}, {91, "无价"}, {92, ""}, {93, ""},
  };
  for (const auto& c : words) {
    const ZgoodPrototype* good = ZgoodPrototype::getGoodPrototype(c.goodId);
    ASSERT_NE(good, nullptr) << c.goodId;
    EXPECT_EQ(good->getPriceTypeTxt(), c.word) << c.goodId;
  }
  EXPECT_EQ(ZgoodPrototype::getGoodPrototype(999), nullptr);
}
