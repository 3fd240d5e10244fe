// The quest pool: the battles of the quest messages merged into it (good, short and unreadable records, later
// messages), the pick of the current battle and chapter, and the results and clearing that leave it alone.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ZQuest2/ZQuest2Model.h"
#include "me/ZmeModel.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"

namespace {

// The pool as text: "battle/chapter/task:difficulty,progress,energy" per task, "battle/chapter" for a chapter
// without tasks and "battle" for a battle without chapters, separated by spaces.
std::string dump() {
  std::string out;
  // The text follows the pool's own iteration order, so the expected strings below hold only while
  // battles, chapters and tasks come out in the order written there.
  for (const auto& [b, chapters] : ZQuest2Model::getInstance().myQuestList) {
    if (chapters.empty()) out += std::to_string(b) + " ";
    for (const auto& [c, tasks] : chapters) {
      if (tasks.empty()) out += std::to_string(b) + "/" + std::to_string(c) + " ";
      for (const auto& [t, m] : tasks)
        out += std::to_string(b) + "/" + std::to_string(c) + "/" + std::to_string(t) + ":" +
               std::to_string(m.difficulty) + "," + std::to_string(m.progress) + "," + std::to_string(m.energy) + " ";
    }
  }
  // Each entry ends in a space, so the last one is dropped. An empty pool gives an empty string,
  // on which pop_back would be undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

// The pick is read from the account, not from the pool, so it can outlive the pool's entries.
std::pair<uint32_t, uint32_t> current() {
  return {ZmeModel::getInstance().battleId, ZmeModel::getInstance().chapterId};
}

// GoogleTest builds a new fixture, and with it a new runtime, for each test. Cases looped inside
// one test share it.
class QuestPool : public ::testing::Test {
 protected:
  rt::test::TestRuntime rt;
};

}  // namespace

// In a message, | parts the number, the result and the battles, ` a battle from its chapters, ^ a
// chapter from its tasks, and ~ a task's number, difficulty, progress and energy. So 1`1^1~2~30~4
// becomes 1/1/1:2,30,4.
TEST_F(QuestPool, MergesEveryRecordOfEveryMessage) {
  const struct {
    const char* what;
    std::vector<std::string> messages;
    std::string pool;
  } cases[] = {
      {"two battles, chapters and tasks",
       {"2009|0|1`1^1~2~30~4^2~2~0~5`2^1~1~100~6|2`1^1~3~0~7"},
       "1/1/1:2,30,4 1/1/2:2,0,5 1/2/1:1,100,6 2/1/1:3,0,7"},
      {"short task records read the missing values as 0", {"2009|0|1`1^1~2^2"}, "1/1/1:2,0,0 1/1/2:0,0,0"},
      {"a battle without chapters and a chapter without tasks are kept", {"2009|0|3|4`2"}, "3 4/2"},
      {"unreadable and negative values read as 0", {"2009|0|1`1^1~-2~abc~5"}, "1/1/1:0,0,5"},
      {"a repeated task in one message: the last wins", {"2009|0|1`1^1~2~10~4^1~2~20~4"}, "1/1/1:2,20,4"},
      {"a later message overwrites in place and leaves other battles alone",
       {"2009|0|1`1^1~2~10~4^2~2~0~4|2`1^1~3~0~7", "2009|0|1`1^2~2~50~4"},
       "1/1/1:2,10,4 1/1/2:2,50,4 2/1/1:3,0,7"},
      {"a new chapter merges like a list", {"2009|0|1`1^1~1~100~4", "2007|0|1`2^1~2~0~5"}, "1/1/1:1,100,4 1/2/1:2,0,5"},
      {"a change of difficulty merges too", {"2009|0|1`1^1~1~0~4", "2021|0|1`1^1~3~0~4"}, "1/1/1:3,0,4"},
      {"an empty result counts as success", {"2009||1`1^1~1~0~4"}, "1/1/1:1,0,4"},
      {"a failed message changes nothing", {"2009|0|1`1^1~1~0~4", "2009|-30001|1`1^1~5~5~5"}, "1/1/1:1,0,4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages merge, so without this the entries of one case would show up in the next case's
    // dump.
    ZQuest2Model::getInstance().clearModelData();
    for (const auto& m : c.messages) ZsockBusiness::handleMsg(m);
    EXPECT_EQ(dump(), c.pool);
  }
}

// The pick is not a plain minimum when the first chapter is at 0. Difficulties 0, 3, 4 stay on
// chapter 1, but 0, 3, 2 move to chapter 3: the 3 becomes the mark to beat without moving the
// pick, and 2 is below it.
TEST_F(QuestPool, PicksTheChapterOfLowestDifficultyTheEarlierWinningTies) {
  const struct {
    const char* what;
    std::string battles;
    std::pair<uint32_t, uint32_t> expected;
  } cases[] = {
      {"a lower chapter later in the battle", "1`1^1~2~0~1`2^1~1~0~1", {1, 2}},
      {"every task equal: the first battle and chapter", "1`2^1~1~0~1`3^1~1~0~1|2`1^1~1~0~1", {1, 2}},
      {"a lower battle later", "1`1^1~3~0~1|2`1^1~2~0~1", {2, 1}},
      {"a first chapter at 0 stays best above higher chapters", "1`1^1~0~0~1`2^1~3~0~1`3^1~4~0~1", {1, 1}},
      {"a first chapter at 0 gives way to a chapter below the difficulty set",
       "1`1^1~0~0~1`2^1~3~0~1`3^1~2~0~1",
       {1, 3}},
      {"a tie on the first task is settled by the next task", "1`1^1~2~0~1^2~2~0~1`2^1~2~0~1^2~1~0~1", {1, 2}},
      {"a higher first task ends the chapter's look", "1`1^1~2~0~1`2^1~3~0~1^2~1~0~1", {1, 1}},
      {"a first battle without chapters is the start", "1|2`1^1~1~0~1", {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Battles left from the case before would compete in this pick.
    ZQuest2Model::getInstance().clearModelData();
    ZsockBusiness::handleMsg("2009|0|" + c.battles);
    EXPECT_EQ(current(), c.expected);
  }
}

TEST_F(QuestPool, BattlesOfEarlierMessagesTakePartInThePick) {
  ZsockBusiness::handleMsg("2009|0|2`1^1~2~0~1");
  EXPECT_EQ(current(), (std::pair<uint32_t, uint32_t>{2, 1}));
  // Both battles stand at difficulty 2, and battle 1 wins the tie although battle 2 arrived first.
  ZsockBusiness::handleMsg("2009|0|1`4^1~2~0~1");
  EXPECT_EQ(current(), (std::pair<uint32_t, uint32_t>{1, 4}));
}

TEST_F(QuestPool, ClearingEmptiesThePoolAndTheNextListStartsAfresh) {
  ZsockBusiness::handleMsg("2009|0|1`1^1~1~40~4|2`1^1~2~0~1");
  ZsockBusiness::handleMsg("2025|0");
  EXPECT_EQ(dump(), "");
  EXPECT_EQ(ZQuest2Model::getInstance().getMissionInfoPool(1, 1, 1), nullptr);
  // The account keeps the current chapter until the next list.
  EXPECT_EQ(current(), (std::pair<uint32_t, uint32_t>{1, 1}));
  ZsockBusiness::handleMsg("2009|0|2`3^1~2~0~6");
  EXPECT_EQ(dump(), "2/3/1:2,0,6");
  // Had chapter 1 of battle 1 survived at difficulty 1, it would beat the new difficulty 2 and the
  // pick would stay at 1 and 1.
  EXPECT_EQ(current(), (std::pair<uint32_t, uint32_t>{2, 3}));
}

TEST_F(QuestPool, EntriesAreFoundByBattleChapterAndTask) {
  // Battle, chapter and task numbers all differ, so a lookup that swapped two keys would miss.
  ZsockBusiness::handleMsg("2009|0|1`2^3~4~50~6");
  auto& pool = ZQuest2Model::getInstance();
  // The pointer leads into the pool's own storage, so it must not be used after the pool is
  // cleared.
  auto* m = pool.getMissionInfoPool(1, 2, 3);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->energy, 6u);
  // The entry is the pool's own: a change through it stays.
  m->progress = 70;
  EXPECT_EQ(pool.getMissionInfoPool(1, 2, 3)->progress, 70u);
  // Each triple has one wrong key and two right ones, so a miss is tried at each level in turn.
  for (auto [b, c, t] : {std::tuple{9u, 2u, 3u}, {1u, 9u, 3u}, {1u, 2u, 9u}})
    EXPECT_EQ(pool.getMissionInfoPool(b, c, t), nullptr) << b << "/" << c << "/" << t;
}
