#pragma once
// Small hero, skill, restraint and item tables for the card tests, and a start from empty pools and an empty
// troop, also when the cases share one process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZheroCardModel2.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "Zitem2/ZitemModel.h"
#include "common/Zcommon.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "data/ZrestraintSkillPrototype.h"
#include "data/ZskillPrototype.h"

namespace cards_test {

// 201 has two plain skills, one that needs an item and two restraint skills; 202 is of the evil camp and has
// no skill; 203 has only skills that need items and one restraint skill.
inline constexpr const char* HEROES = R"([
  {"hid": 201, "camp": 1, "heroName": "凌霜", "heroImage": "hero_201.png", "heroStarLv": 3, "startMinAp": 100,
   "startMaxAp": 150, "startMinDefend": 80, "startMaxDefend": 120, "desc": "北地剑客。", "kingRestraintSkill": "301|302"},
  {"hid": 202, "camp": 2, "heroName": "夜枭", "heroImage": "hero_202.png", "heroStarLv": 4, "startMinAp": 1,
   "startMaxAp": 2, "startMinDefend": 3, "startMaxDefend": 4, "desc": "", "kingRestraintSkill": ""},
  {"hid": 203, "camp": 7, "heroName": "铁壁", "heroImage": "hero_203.png", "heroStarLv": 3, "startMinAp": 1,
   "startMaxAp": 2, "startMinDefend": 3, "startMaxDefend": 4, "desc": "", "kingRestraintSkill": "301"}
])";

inline constexpr const char* SKILLS = R"([
  {"skillId": 11, "hid": 201, "itemCondition": "", "skillName": "破阵", "desc": "攻击提升"},
  {"skillId": 12, "hid": 201, "itemCondition": "", "skillName": "同袍", "desc": "防御提升"},
  {"skillId": 13, "hid": 201, "itemCondition": "501", "skillName": "神兵", "desc": "持剑攻击提升"},
  {"skillId": 14, "hid": 203, "itemCondition": "501|502", "skillName": "合璧", "desc": "同心"},
  {"skillId": 15, "hid": 203, "itemCondition": "501", "skillName": "合璧二", "desc": "同心"}
])";

inline constexpr const char* RESTRAINTS = R"([
  {"skillId": 301, "name": "震慑·一重", "desc": "削弱5%"},
  {"skillId": 302, "name": "震慑·二重", "desc": "削弱8%"}
])";

inline constexpr const char* ITEMS = R"([
  {"itemId": 501, "type": 1, "starId": 3, "name": "青锋剑", "img": "item_501.png", "desc": "利剑。", "incAp": 25},
  {"itemId": 502, "type": 2, "starId": 2, "name": "玄甲", "img": "item_502.png", "incDefend": 18},
  {"itemId": 503, "type": 3, "starId": 3, "name": "追风马", "img": "item_503.png", "horseType": 2,
   "horseSilverInc": 10},
  {"itemId": 504, "type": 3, "starId": 1, "name": "驽马", "img": "item_504.png", "horseType": 9,
   "horseExpInc": 7},
  {"itemId": 505, "type": 4, "starId": 4, "name": "兵书", "img": "item_505.png", "skyBookType": 5,
   "maxApRate": 12},
  {"itemId": 506, "type": 5, "starId": 4, "name": "兵书残页", "img": "item_506.png", "belongBook": 505},
  {"itemId": 507, "type": 8, "starId": 1, "name": "怪石", "img": "item_507.png"},
  {"itemId": 508, "type": 4, "starId": 3, "name": "阵图", "img": "item_508.png", "skyBookType": 1,
   "incMaxAp": 30}
])";

class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZheroPrototype::heroPrototypePool.clear();
    ZskillPrototype::pool.clear();
    ZskillPrototype::poolWithItem.clear();
    ZrestraintSkillPrototype::pool.clear();
    ZitemPrototype::pool.clear();
    Zcommon::cdnPrefixUrl.clear();
    ZheroCardModel2::getInstance().clearModelData();
    ZitemModel::getInstance().clearModelData();
    ZTroop2Hero::removeAll();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", HEROES), 3);
    ASSERT_EQ(Zprototype::makeRecords("ZskillPrototype", SKILLS), 5);
    ASSERT_EQ(Zprototype::makeRecords("ZrestraintSkillPrototype", RESTRAINTS), 2);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", ITEMS), 8);
  }
};

/// The ids of a map's keys, in order.
template <class Map>
std::vector<int> keysOf(const Map& map) {
  std::vector<int> out;
  for (const auto& entry : map) out.push_back(entry.first);
  return out;
}

}  // namespace cards_test
