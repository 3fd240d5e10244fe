// The quest, gate, notice and tab tables, read from the fixture tables the stand-in server serves: every
// lookup's record or map for a filed key, and nothing for a key that is not filed at any level.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/ZactivityTypePrototype.h"
#include "data/ZaltheticRewardPrototype.h"
#include "data/ZannouncementPrototype.h"
#include "data/ZbattlePrototype.h"
#include "data/ZchapterPrototype.h"
#include "data/ZgateChapterPrototype.h"
#include "data/ZgatePrototype.h"
#include "data/ZgateTaskPrototype.h"
#include "data/Zprototype.h"
#include "data/ZrankTypePrototype.h"
#include "data/ZtaskPrototype.h"

namespace {

// Reads the raw bytes from the source tree, located by a macro that the build defines. A missing
// file gives an empty string and no error here; what set-up checks is the number of records made
// from the text.
std::string readFixture(const std::string& file) {
  std::ifstream in(std::string(ZCLIENT_SOURCE_DIR) + "/tools/fixtures/assets2/prototype/" + file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// The text field of a record, or "(none)" when the lookup gave nothing.
template <class T>
std::string textOf(const T* record, std::string T::*field) {
  // Taking the field as a member pointer lets one helper serve all record types. Turning a null
  // record into "(none)" makes a failed lookup show up as a readable mismatch in its row instead
  // of a crash.
  return record ? record->*field : "(none)";
}

class CampaignTables : public ::testing::Test {
 protected:
  // Runs before each test and loads all ten tables. The pools are static members and nothing here
  // empties them, so within one process the tables are loaded over the records of the test before.
  void SetUp() override {
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it are converted to that type. A fatal assertion in SetUp keeps the test body
    // from running, so the tests below can count on every table holding records.
    for (const auto& [cls, file] : {std::pair{"ZbattlePrototype", "battlePrototype.json"},
                                    {"ZchapterPrototype", "chapterPrototype.json"},
                                    {"ZtaskPrototype", "taskPrototype.json"},
                                    {"ZgatePrototype", "gatePrototype.json"},
                                    {"ZgateChapterPrototype", "gateChapterPrototype.json"},
                                    {"ZgateTaskPrototype", "gateTaskPrototype.json"},
                                    {"ZannouncementPrototype", "announcementPrototype.json"},
                                    {"ZaltheticRewardPrototype", "altheticRewardPrototype.json"},
                                    {"ZrankTypePrototype", "rankTypePrototype.json"},
                                    {"ZactivityTypePrototype", "activityTypePrototype.json"}})
      ASSERT_GT(Zprototype::makeRecords(cls, readFixture(file)), 0) << file;
  }
};

}  // namespace

// Keys go from the outermost level inwards: battle, chapter, task, or gate, chapter, task. Most
// rows use different numbers for their keys, so that swapped arguments would find another record
// or none.
TEST_F(CampaignTables, EveryLookupFindsItsRecordByItsKeys) {
  const struct {
    const char* what;
    std::string found, expected;
  } cases[] = {
      {"battle", textOf(ZbattlePrototype::getBattlePrototype(2), &ZbattlePrototype::battleName), "落霞山谷"},
      {"chapter", textOf(ZchapterPrototype::getChapterPrototype(1, 2), &ZchapterPrototype::chapterName), "竹林夜雨"},
      {"task", textOf(ZtaskPrototype::getTaskPrototype(2, 2, 3), &ZtaskPrototype::taskName), "修补栈道"},
      {"gate", textOf(ZgatePrototype::getZgatePrototype(2), &ZgatePrototype::gateName), "锁龙井"},
      {"gate task", textOf(ZgateTaskPrototype::getZgateTaskPrototype(1, 2, 5), &ZgateTaskPrototype::taskName), "擒首"},
      {"exchange", textOf(ZaltheticRewardPrototype::getZaltheticRewardPrototype(3), &ZaltheticRewardPrototype::name),
       "勤战礼"},
      {"ranking tab", textOf(ZrankTypePrototype::getObj(2), &ZrankTypePrototype::name), "战力榜"},
  };
  // Reports every row that differs and labels it, instead of stopping at the first one.
  for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;

  // The list lookups give the pool's own maps, keyed by the last id.
  const auto* chapters = ZchapterPrototype::getChapterList(2);
  // Stops on null, because the lines below dereference the result. The other list lookups are
  // guarded in the same way.
  ASSERT_NE(chapters, nullptr);
  // Compares addresses: the lookup hands out the stored map itself and not a copy, so a change
  // made through the pool is visible to whoever holds the pointer.
  EXPECT_EQ(chapters, &ZchapterPrototype::chapterPrototypePool.at(2));
  EXPECT_EQ(chapters->at(1)->chapterName, "谷口烽烟");
  const auto* quests = ZtaskPrototype::getQuestList(1, 1);
  ASSERT_NE(quests, nullptr);
  EXPECT_EQ(quests->size(), 3u);
  EXPECT_EQ(quests->at(2)->taskName, "护送商队");
  const auto* gateChapters = ZgateChapterPrototype::getChapterList(1);
  ASSERT_NE(gateChapters, nullptr);
  EXPECT_EQ(gateChapters->size(), 2u);
  EXPECT_EQ(gateChapters->at(2)->chapterName, "聚义厅");
  EXPECT_EQ(ZgateChapterPrototype::getChapterList(2)->at(1)->chapterName, "井口");  // same chapter id, other gate
  const auto* gateTasks = ZgateTaskPrototype::getGateTaskList(2, 1);
  ASSERT_NE(gateTasks, nullptr);
  EXPECT_EQ(gateTasks->size(), 5u);
  EXPECT_EQ(gateTasks->at(4)->coolTime, 240u);

  // Whole pools that screens walk, in ascending id; keys that are no field ("desc", "rate") were ignored.
  std::vector<int32_t> ids;
  // Collects the keys in the order of the walk, so the comparison below checks both which tabs
  // exist and that they come in ascending order.
  for (const auto& [id, tab] : ZactivityTypePrototype::activityTypePrototypePool) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // In an ordered pool, begin() is the notice with the lowest id. It may be dereferenced without a
  // check because set-up has made sure that the table is not empty.
  EXPECT_EQ(ZannouncementPrototype::prototypePool.begin()->second->title, "开服公告");
  EXPECT_EQ(ZrankTypePrototype::getObj(1)->rankPrefixDesc, "等级");
}

// Tries a missing key at each level of the nested pools, since a lookup that checks only the
// innermost level would fail on a missing outer one. The row for gate 2, chapter 2 uses a chapter
// number that does exist under gate 1, so it also shows that chapters are looked up within their
// own gate.
TEST_F(CampaignTables, AKeyThatIsNotFiledAtAnyLevelGivesNothing) {
  const struct {
    const char* what;
    bool nothing;
  } cases[] = {
      {"battle", ZbattlePrototype::getBattlePrototype(9) == nullptr},
      {"chapter of a missing battle", ZchapterPrototype::getChapterPrototype(9, 1) == nullptr},
      {"missing chapter", ZchapterPrototype::getChapterPrototype(1, 9) == nullptr},
      {"chapters of a missing battle", ZchapterPrototype::getChapterList(9) == nullptr},
      {"task of a missing chapter", ZtaskPrototype::getTaskPrototype(1, 9, 1) == nullptr},
      {"missing task", ZtaskPrototype::getTaskPrototype(1, 1, 9) == nullptr},
      {"tasks of a missing chapter", ZtaskPrototype::getQuestList(1, 9) == nullptr},
      {"tasks of a missing battle", ZtaskPrototype::getQuestList(9, 1) == nullptr},
      {"gate", ZgatePrototype::getZgatePrototype(9) == nullptr},
      {"chapters of a missing gate", ZgateChapterPrototype::getChapterList(9) == nullptr},
      {"missing gate task", ZgateTaskPrototype::getZgateTaskPrototype(1, 1, 9) == nullptr},
      {"gate task of a missing chapter", ZgateTaskPrototype::getZgateTaskPrototype(2, 2, 1) == nullptr},
      {"gate tasks of a missing chapter", ZgateTaskPrototype::getGateTaskList(1, 9) == nullptr},
      {"gate tasks of a missing gate", ZgateTaskPrototype::getGateTaskList(9, 1) == nullptr},
      {"exchange", ZaltheticRewardPrototype::getZaltheticRewardPrototype(9) == nullptr},
      {"ranking tab", ZrankTypePrototype::getObj(9) == nullptr},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.nothing) << c.what;
  // Asking left no empty map behind.
  EXPECT_EQ(ZchapterPrototype::chapterPrototypePool.count(9), 0u);
  // The same check one level down: battle 1 is filed, and the lookups for its chapter 9 must not
  // have created that chapter.
  EXPECT_EQ(ZtaskPrototype::taskPrototypePool.at(1).count(9), 0u);
}
