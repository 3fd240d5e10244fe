// Hero cards: records from the server, the pool and its queries, the texts and values the card answers,
// the skill text, the rebirth preview, and display cards made from the hero table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZcardLevelCap.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "card_fixture.h"

namespace {

using cards_test::keysOf;

const std::string OK = "<font color = '#ff9900'>";
const std::string END = "</font>";

// A record of hero 201 with the instance id, level, stars, tier, skills and restraint skills given.
std::string record(int userHid, int level = 12, int stars = 3, const std::string& turn = "普",
                   const std::string& skills = "11~1^12~0", const std::string& restraint = "301") {
  // Field order: hero id, instance id, level, exp, exp maximum, stars, tier, lowest and highest
  // attack, lowest and highest defence, skills as id~state joined by ^, restraint ids joined by ^.
  // Tests that need other exp values or a shorter record spell out the text themselves.
  return "201`" + std::to_string(userHid) + "`" + std::to_string(level) + "`40`80`" + std::to_string(stars) + "`" +
         turn + "`101`151`70`90`" + skills + "`" + restraint;
}

ZheroCardModel2& pool() { return ZheroCardModel2::getInstance(); }

// Adds or updates, then looks the card up by the key that addHeroPool returns. A refused record
// returns 0, which is not a key of the pool, so the result is null and a test must check it before
// use if refusal is possible.
std::shared_ptr<ZoneHeroModel> add(const std::string& text) { return pool().getHeroModel(pool().addHeroPool(text)); }

class HeroCards : public cards_test::CardTest {};

}  // namespace

TEST_F(HeroCards, RecordsFillTheCardAndBadValuesReadAsZero) {
  // Missing trailing fields read as 0 or empty text. A number must be plain digits as a whole:
  // "4.5" does not become 4 and "+3" does not become 3, both read as 0. The tier is text and is
  // kept as sent, even beside unreadable numbers.
  const struct {
    const char* what;
    std::string text;
    int key, level, exp, expMax, stars;
    std::string turn, ap, dp;
  } cases[] = {
      {"whole", record(7), 7, 12, 40, 80, 3, "普", "101~151", "70~90"},
      {"short", "201`8`5", 8, 5, 0, 0, 0, "", "0~0", "0~0"},
      {"no numbers", "201`9`x`4.5`-`+3`真`a`b`c`d``", 9, 0, 0, 0, 0, "真", "0~0", "0~0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto card = add(c.text);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getId(), c.key);
    EXPECT_EQ(card->getPrototypeId(), 201);
    EXPECT_EQ(card->getCardLv(), c.level);
    EXPECT_EQ(card->getLevelExp(), c.exp);
    EXPECT_EQ(card->getLevelExpMax(), c.expMax);
    EXPECT_EQ(card->getStarLv(), c.stars);
    EXPECT_EQ(card->getTurnName(), c.turn);
    EXPECT_EQ(card->getApDesc(), c.ap);
    EXPECT_EQ(card->getDpDesc(), c.dp);
  }
}

TEST_F(HeroCards, ARecordWithoutAnInstanceIdIsRefused) {
  // The instance id is the pool's key, so it must be a positive number. An absent, empty, zero,
  // unreadable or negative one gives 0, and nothing is stored.
  for (const std::string text : {"201", "201``3", "201`0`3", "201`x`3", "201`-4`3", ""}) {
    EXPECT_EQ(pool().addHeroPool(text), 0) << text;
  }
  // The leading "0" is the result of the message, not a record; the other two are refused one by
  // one without stopping the list.
  pool().initHeroPool({"0", "", "201`abc"});
  EXPECT_TRUE(pool().heroPool.empty());
  EXPECT_EQ(pool().getHeroModel(0), nullptr);
}

TEST_F(HeroCards, TheInitListSkipsTheResultUpdatesInPlaceAndRemovesNothing) {
  pool().initHeroPool({"0", record(1), record(2)});
  const auto first = pool().getHeroModel(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(keysOf(pool().heroPool), (std::vector<int>{1, 2}));

  pool().initHeroPool({"0", record(1, 20)});
  // The same object must be filled again, not replaced, because holders of the pointer are to see
  // the new level. Card 2 is not in this second list and still stays in the pool.
  EXPECT_EQ(pool().getHeroModel(1), first);
  EXPECT_EQ(first->getCardLv(), 20);
  EXPECT_EQ(keysOf(pool().heroPool), (std::vector<int>{1, 2}));

  // The won-card road hands the values already split.
  EXPECT_EQ(pool().addHeroPoolArr({"202", "3", "1", "0", "10", "4", "普"}), 3);
  EXPECT_EQ(pool().getHeroModel(3)->getPrototypeId(), 202);
}

TEST_F(HeroCards, SkillStatesAreOnlyEverAddedTo) {
  const auto card = add(record(1, 12, 3, "普", "11~1^12~0"));
  EXPECT_EQ(card->skillPool, (std::map<std::string, int>{{"11", 1}, {"12", 0}}));
  // An empty skills field keeps the map; a later list changes only the skills it names.
  (void)add(record(1, 12, 3, "普", ""));
  EXPECT_EQ(card->skillPool, (std::map<std::string, int>{{"11", 1}, {"12", 0}}));
  (void)add(record(1, 12, 3, "普", "012~1"));
  // The id is read as a number before it becomes a key, so "012" switches skill 12 on instead of
  // adding a second entry. Skill 11 is not named and keeps its state.
  EXPECT_EQ(card->skillPool, (std::map<std::string, int>{{"11", 1}, {"12", 1}}));

  EXPECT_EQ(add(record(2, 12, 3, "普", "", "301^302"))->resSkillArr, (std::vector<std::string>{"301", "302"}));
  // Splitting an empty field leaves one empty string, not an empty list. Code that walks
  // resSkillArr must therefore cope with an id that has no row.
  EXPECT_EQ(add(record(3, 12, 3, "普", "", ""))->resSkillArr, (std::vector<std::string>{""}));
}

TEST_F(HeroCards, SkillTextColoursActiveSkillsAndTheOwnedCardsRestraintLines) {
  // Lines follow the order of the skill map, not of the record, so 11 comes before 12 in the first
  // case. Skill 13 is left out because it needs an item, and 99 because it has no row. The colour
  // tags of an active skill enclose its line break too, unless it is the last line. In the third
  // case no skill line remains, yet the break before the restraint lines does; restraint 999 has
  // no row and adds nothing.
  const struct {
    const char* what;
    std::string text;
    std::string want;
  } cases[] = {
      {"owned", record(1, 12, 3, "普", "12~0^11~1^13~1^99~1", "301^302"),
       OK + "破阵：攻击提升\n" + END + "同袍：防御提升" + "\n" + OK + "震慑·一重:削弱5%" + END + "\n" + OK +
           "震慑·二重:削弱8%" + END},
      {"last line active", record(2, 12, 3, "普", "11~0^12~1", ""), "破阵：攻击提升\n" + OK + "同袍：防御提升" + END},
      {"only item skills", record(3, 12, 3, "普", "13~1", "301^999"), "\n" + OK + "震慑·一重:削弱5%" + END},
      {"nothing shown", record(4, 12, 3, "普", "", ""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(add(c.text)->getSkillDesc(), c.want) << c.what;
}

TEST_F(HeroCards, TextsAndValuesOfAnOwnedCard) {
  const auto card = add(record(5, 12, 3, "魔"));
  EXPECT_EQ(card->getType(), 1);
  EXPECT_EQ(card->getName(), "魔·凌霜");
  EXPECT_EQ(card->getHtmlName(), "<font color = '#00eaff'>魔·凌霜</font>");
  EXPECT_EQ(card->getCardImg(), "hero_201.png");
  EXPECT_EQ(card->getLargeCardImgUrl(), "assets2/card/hero_201.png");
  EXPECT_EQ(card->getSmallCardImgUrl(), "assets2/hero/hero_201.png");
  EXPECT_EQ(card->getCardDesc(), "北地剑客。");
  EXPECT_EQ(card->getCardLvStr(), "12");
  // The second number is the level cap, ten for each star: 3 stars give 30.
  EXPECT_EQ(card->getLevelShow(), "12/30");
  EXPECT_EQ(card->getEquipInfo(), "英雄卡牌");
  EXPECT_EQ(card->getCampImg(), "");
  EXPECT_EQ(card->getCampIconName(), "联盟");
  EXPECT_EQ(card->getCampIconPropName(), "camp1");
  EXPECT_EQ(add(record(6, 30, 3))->getLevelShow(), "30/30");

  const auto evil = add("202`7`1`0`10`4`普");
  EXPECT_EQ(evil->getCampIconName(), "亡灵");
  EXPECT_EQ(evil->getCampIconPropName(), "camp2");
  // Hero 203 has camp 7 in the table; a camp other than 2 is shown as the first camp, as this one
  // is.
  const auto otherCamp = add("203`8`1`0`10`3`普");
  EXPECT_EQ(otherCamp->getCampIconName(), "联盟");
  EXPECT_EQ(otherCamp->getCampIconPropName(), "camp1");
}

TEST_F(HeroCards, NamesAndColoursByTier) {
  // The plain tier adds no prefix. A tier outside the known four still becomes a prefix, but falls
  // back to white.
  const struct {
    std::string turn, name, color;
  } cases[] = {
      {"普", "凌霜", "'#FFFFFF'"},    {"真", "真·凌霜", "'#00ff00'"}, {"魔", "魔·凌霜", "'#00eaff'"},
      {"神", "神·凌霜", "'#e4ff00'"}, {"仙", "仙·凌霜", "'#FFFFFF'"},
  };
  for (const auto& c : cases) {
    const auto card = add(record(1, 12, 3, c.turn));
    EXPECT_EQ(card->getName(), c.name);
    EXPECT_EQ(card->getHtmlName(), "<font color = " + c.color + ">" + c.name + "</font>");
  }
}

TEST_F(HeroCards, ExpPercentageIsTheShortestTextOfTheQuotient) {
  // The quotient is worked out in floating point and printed without rounding: 1 of 3 gives
  // 33.333333333333336. The case of 2000000000 of 1 gives 200000000000, which is past the range of
  // int, so the product must not be formed in int.
  const struct {
    std::string exp, max, want;
  } cases[] = {
      {"1", "2", "50"},
      {"1", "3", "33.333333333333336"},
      {"0", "80", "0"},
      {"80", "80", "100"},
      {"2000000000", "1", "200000000000"},
      // An exp maximum of 0 has no percentage: the text says 0 rather than NaN or Infinity.
      {"0", "0", "0"},
      {"5", "0", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(add("201`1`1`" + c.exp + "`" + c.max + "`3`普")->getLevelExpStr(), c.want) << c.exp << "/" << c.max;
}

TEST_F(HeroCards, RebirthPreviewByStarsAndTurn) {
  // Starting from 101~151, the first turn multiplies by 1.5 and cuts the fraction (151.5 becomes
  // 151, 226.5 becomes 226), the second by 2 and the third by 3. The stars decide which turns
  // still raise the values: all three for 3 stars, the second and third for 4, only the third for
  // 5, none for 2. A turn outside 1 to 3 shows the present values.
  const struct {
    int stars;
    std::string turn1, turn2, turn3;
  } cases[] = {
      {3, "151~226", "202~302", "303~453"},
      {4, "101~151", "202~302", "303~453"},
      {5, "101~151", "101~151", "303~453"},
      {2, "101~151", "101~151", "101~151"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    const auto card = add(record(1, 12, c.stars));
    EXPECT_EQ(card->getApDescTurn(1), c.turn1);
    EXPECT_EQ(card->getApDescTurn(2), c.turn2);
    EXPECT_EQ(card->getApDescTurn(3), c.turn3);
    EXPECT_EQ(card->getApDescTurn(0), "101~151");
    EXPECT_EQ(card->getApDescTurn(4), "101~151");
  }
  // Defence follows the same rule as attack: 70 and 90 times 1.5.
  EXPECT_EQ(add(record(2, 12, 3))->getDefendDescTurn(1), "105~135");
}

TEST_F(HeroCards, DisplayCardsComeFromTheTableAndNeverEnterThePool) {
  ZoneHeroModel card;
  EXPECT_EQ(card.initPrototypeHeroModel(201), 0);
  EXPECT_EQ(card.getId(), 0);
  EXPECT_EQ(card.getPrototypeId(), 201);
  EXPECT_EQ(card.getCardLv(), 1);
  EXPECT_EQ(card.getLevelExp(), 0);
  // A maximum of 1 rather than 0 gives the exp text a real quotient, 0 of 1.
  EXPECT_EQ(card.getLevelExpMax(), 1);
  EXPECT_EQ(card.getLevelExpStr(), "0");
  EXPECT_EQ(card.getStarLv(), 3);
  EXPECT_EQ(card.getName(), "凌霜");
  EXPECT_EQ(card.getApDesc(), "100~150");
  EXPECT_EQ(card.getDpDesc(), "80~120");
  // Skill 13 is in the map although it needs an item; it is the skill text that leaves it out.
  EXPECT_EQ(card.skillPool, (std::map<std::string, int>{{"11", 0}, {"12", 0}, {"13", 0}}));
  EXPECT_EQ(card.resSkillArr, (std::vector<std::string>{"301", "302"}));
  // Every skill inactive and the restraint lines plain.
  EXPECT_EQ(card.getSkillDesc(), "破阵：攻击提升\n同袍：防御提升\n震慑·一重:削弱5%\n震慑·二重:削弱8%");
  EXPECT_TRUE(pool().heroPool.empty());

  ZoneHeroModel noRestraint;
  (void)noRestraint.initPrototypeHeroModel(202);
  // An empty restraint text in the table gives an empty list here, unlike the empty field of a
  // server record, which leaves one empty string.
  EXPECT_TRUE(noRestraint.resSkillArr.empty());
  EXPECT_EQ(noRestraint.getSkillDesc(), "");
}

TEST_F(HeroCards, AHeroTheTableLacksAnswersWithEmptyTexts) {
  ZoneHeroModel display;
  (void)display.initPrototypeHeroModel(999);
  // An owned card is accepted even when its hero id has no row, so getters that read the row must
  // allow for null. The tier comes from the record, which is why the name below is the bare
  // prefix.
  const auto owned = add("999`4`2`0`10`2`真`1`2`3`4`11~1`301");
  ASSERT_NE(owned, nullptr);
  for (const ZoneHeroModel* card : {&display, owned.get()}) {
    EXPECT_EQ(card->getHeroPrototype(), nullptr);
    EXPECT_EQ(card->getCardImg(), "");
    EXPECT_EQ(card->getLargeCardImgUrl(), "");
    EXPECT_EQ(card->getSmallCardImgUrl(), "");
    EXPECT_EQ(card->getCardDesc(), "");
    EXPECT_EQ(card->getCampIconPropName(), "camp1");
  }
  EXPECT_EQ(display.getName(), "");
  EXPECT_EQ(owned->getName(), "真·");
}

TEST_F(HeroCards, QueriesLeaveOutTroopHeroesAndFindNothingGracefully) {
  // Hero 201 is held four times, as cards 1, 2, 3 and 5, with stars 3, 3, 1 and 5; card 4 is hero
  // 202 with 4 stars. The troop then takes card 2, so it is the one that separates the queries
  // that count troop heroes from those that do not.
  pool().initHeroPool(
      {"0", record(1, 12, 3), record(2, 30, 3), record(3, 5, 1), "202`4`1`0`10`4`普", record(5, 30, 5)});
  (void)ZTroop2Hero::create(1, 2, 0, 0, 0, 0);

  EXPECT_EQ(pool().getHidNum(201), 4);
  EXPECT_EQ(pool().getHidNotInTroopNum(201), 3);
  EXPECT_EQ(pool().getHidNum(999), 0);
  std::vector<int> same;
  for (const auto& c : pool().getSameOff(201)) same.push_back(c->getId());
  EXPECT_EQ(same, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(pool().getSameOff(999).empty());
  EXPECT_EQ(keysOf(pool().getAllNotInTroopHero()), (std::vector<int>{1, 3, 4, 5}));
  // This filter goes by stars alone and keeps card 2 although it is in the troop.
  EXPECT_EQ(keysOf(pool().getFilterObject({3, 4})), (std::vector<int>{1, 2, 4}));
  // An empty star list selects nothing; it does not mean that the stars are left open.
  EXPECT_EQ(keysOf(pool().getFilterObject({})), (std::vector<int>{}));
  // Despite its name this leaves the troop's heroes out: card 2 has 3 stars and is missing.
  EXPECT_EQ(keysOf(pool().getTroopHeros({3, 4})), (std::vector<int>{1, 4}));
  EXPECT_EQ(pool().getHeroModel(42), nullptr);
}

TEST_F(HeroCards, SacrificesOfAHeroReadyForRebirthAreTheSameHeroWhateverTheStars) {
  pool().initHeroPool({"0", record(1, 12, 3), record(2, 5, 1), "202`3`1`0`10`4`普", record(4, 7, 2), record(6, 8, 3)});
  (void)ZTroop2Hero::create(1, 6, 0, 0, 0, 0);
  // Level 30 with 3 stars is exactly the cap of 30, which makes the target ready for rebirth and
  // switches the filter to its same-hero rule.
  const auto target = add(record(10, 30, 3));
  EXPECT_TRUE(zcard::isTurnable(*target));
  // Same hero, not in the troop, not the target; the star list does not matter.
  EXPECT_EQ(keysOf(pool().getFilterSelOfterObject({4}, *target)), (std::vector<int>{1, 2, 4}));

  (void)add(record(10, 29, 3));
  EXPECT_FALSE(zcard::isTurnable(*target));
  // The record above changed the target in place to level 29, so the star list counts again and
  // the hero no longer does: card 3 is another hero with 4 stars. Card 6 would fit by its stars
  // but is in the troop, and the target itself is left out.
  EXPECT_EQ(keysOf(pool().getFilterSelOfterObject({3, 4}, *target)), (std::vector<int>{1, 3}));
}

TEST_F(HeroCards, TurnableOnlyForHeroesOfThreeStarsOrMoreAtTheirCap) {
  // The row with level 20 and 2 stars stands at its cap and still fails, for want of a third star.
  const struct {
    int level, stars;
    bool turnable;
  } cases[] = {{30, 3, true},
               {29, 3, false},
               {40, 4, true},
               {20, 2, false},
               {50, 5, true},
               {0, 0, false},
               // Stars times 10 past the range of int: the level that the wrapped product would give is no cap.
               {705032704, 500000000, false}};
  for (const auto& c : cases) {
    const auto card = add(record(1, c.level, c.stars));
    // The cap has to be formed in 64 bits: 500000000 stars give 5000000000, while 32 bits would
    // leave 705032704, the very level of that row.
    EXPECT_EQ(zcard::levelCap(*card), int64_t{c.stars} * 10);
    EXPECT_EQ(zcard::isTurnable(*card), c.turnable) << c.level << " " << c.stars;
  }
}

TEST_F(HeroCards, RemovingCardsIgnoresIdsNotInThePool) {
  pool().initHeroPool({"0", record(1), record(2), record(3), record(4)});
  const auto kept = pool().getHeroModel(1);
  // These ids carry no result in front, so the first one, 2, is removed too.
  pool().deleteHero({2, 77, 0, -1});
  EXPECT_EQ(keysOf(pool().heroPool), (std::vector<int>{1, 3, 4}));
  // Only the keys of the map name cards to remove.
  pool().deleteHeroObj(std::map<int, bool>{{3, true}, {88, true}});
  EXPECT_EQ(keysOf(pool().heroPool), (std::vector<int>{1, 4}));
  pool().removeAllHeroes();
  EXPECT_TRUE(pool().heroPool.empty());

  pool().initHeroPool({"0", record(1)});
  pool().clearModelData();
  EXPECT_TRUE(pool().heroPool.empty());
  // A view that still holds a card keeps a whole card.
  EXPECT_EQ(kept->getName(), "凌霜");
}
