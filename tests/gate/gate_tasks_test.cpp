// The gate tasks: the login push merged into the pool, the current chapter of each gate, the four tasks before
// the reward task, emptying for a new login, and the cool time a draw answer makes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zgate2Task/Zgate2TaskOne.h"
#include "ZmodelManager/ZmodelManager.h"
#include "common/Ztime.h"
#include "data/Zprototype.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"

namespace {

using Fields = std::vector<std::string>;

// The model is one shared instance, so the cases of a test see what earlier ones filed unless they
// clear it.
Zgate2TaskModel& model() { return Zgate2TaskModel::getInstance(); }

// A copy of a pool entry's values, so that a whole task is compared with one EXPECT_EQ. Rate and
// cool time are unsigned, as nothing below 0 is kept.
struct Task {
  int gate, chapter, task;
  uint32_t rate, cool;
  int rewarded;
  bool operator==(const Task&) const = default;
};

// Lets gtest print a task as gate/chapter/task, rate, cool time and reward flag when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Task& t) {
  return os << t.gate << "/" << t.chapter << "/" << t.task << " " << t.rate << " " << t.cool << " " << t.rewarded;
}

// The task at a place as a value, or a task of gate -1 when the pool lacks it.
Task at(int gate, int chapter, int task) {
  // The pool answers null for a place it lacks. Gate -1 matches no expected task, so a missing one
  // fails the comparison instead of crashing the test.
  const auto* t = model().getZgate2TaskOne(gate, chapter, task);
  if (!t) return {-1, chapter, task, 0, 0, 0};
  return {t->getGateId(),     t->getChapterId(),  t->getTaskId(),
          t->getFinishRate(), t->getRemainTime(), t->getIsGetReward()};
}

class GateTasks : public ::testing::Test {
 protected:
  rt::test::TestRuntime rt;
};

TEST_F(GateTasks, ThePushFilesEveryReadableTaskAndSkipsWhatNamesNoPlace) {
  struct Case {
    const char* why;
    Fields fields;
    std::vector<Task> present;
    std::vector<Task> absent;  // places only
  };
  // Field 0 is the result and each later field is a gate: chapters follow a backtick, tasks a
  // caret, values a tilde. So 1`1^1~100~0~0^2~40~1700000000~0 files tasks 1 and 2 of gate 1
  // chapter 1. The absent places of the last case hold a 0 where the number was unreadable, to
  // show it was not filed under 0.
  const std::vector<Case> cases{
      {"two gates, chapters and tasks",
       {"0", "1`1^1~100~0~0^2~40~1700000000~0", "2`3^5~100~0~1"},
       {{1, 1, 1, 100, 0, 0}, {1, 1, 2, 40, 1700000000, 0}, {2, 3, 5, 100, 0, 1}},
       {}},
      {"the result field is never a gate", {"4`1^1~10~0~0"}, {}, {{4, 1, 1}}},
      {"a short task reads its missing values as 0",
       {"0", "1`1^3~60", "1`2^4"},
       {{1, 1, 3, 60, 0, 0}, {1, 2, 4, 0, 0, 0}},
       {}},
      {"bad values read as 0", {"0", "1`1^2~x~-5~y"}, {{1, 1, 2, 0, 0, 0}}, {}},
      {"an unreadable gate, chapter or task number files nothing",
       {"0", "g`1^1~10~0~0", "1`c^1~10~0~0", "1`2^t~10~0~0^~5~0~0^", "", "1"},
       {},
       {{0, 1, 1}, {1, 0, 1}, {1, 2, 0}}},
  };
  for (const Case& c : cases) {
    // Without the clearing, a task of an earlier case could stand at a place that must be absent.
    model().clearModelData();
    model().initGate2TaskOnePool(c.fields);
    for (const Task& t : c.present) EXPECT_EQ(at(t.gate, t.chapter, t.task), t) << c.why;
    for (const Task& t : c.absent) EXPECT_EQ(at(t.gate, t.chapter, t.task).gate, -1) << c.why << ": " << t;
  }
}

TEST_F(GateTasks, ALaterMentionRenewsTheSameTaskInPlace) {
  model().initGate2TaskOnePool({"0", "1`1^5~100~0~1"});
  const auto* first = model().getZgate2TaskOne(1, 1, 5);
  model().initGate2TaskOnePool({"0", "1`1^5~20~99~0"});
  // The address is the same, so code that holds a task pointer sees the new values after a later
  // push.
  EXPECT_EQ(model().getZgate2TaskOne(1, 1, 5), first);
  // The last push wins for every value, even where the reward flag goes from 1 back to 0.
  EXPECT_EQ(at(1, 1, 5), (Task{1, 1, 5, 20, 99, 0}));
}

TEST_F(GateTasks, TheCurrentChapterIsTheLastChapterListingATask) {
  struct Case {
    const char* why;
    Fields fields;
    int gate, chapter;
  };
  // A gate nobody named starts at chapter 1. In the third row chapter 3 lists no task, so chapter
  // 2 stays current.
  const std::vector<Case> cases{
      {"a gate no message named", {"0"}, 9, 1},
      {"the later chapter wins", {"0", "1`1^1~100~0~0^2~100~0~0`2^1~0~0~0"}, 1, 2},
      {"a trailing chapter without tasks does not count", {"0", "2`1^1~100~0~0`2^1~0~0~0`3"}, 2, 2},
      {"an unreadable chapter does not count", {"0", "3`1^1~0~0~0`x^1~0~0~0"}, 3, 1},
  };
  for (const Case& c : cases) {
    // Nothing is cleared between the cases; each asks about a gate of its own.
    model().initGate2TaskOnePool(c.fields);
    EXPECT_EQ(model().getNowChapter(c.gate), c.chapter) << c.why;
  }
  model().setNowChapter(1, 4);
  EXPECT_EQ(model().getNowChapter(1), 4);
}

TEST_F(GateTasks, TheRewardTaskOpensOnlyWhenTheFourTasksBeforeItAreDone) {
  struct Case {
    const char* field;
    bool done;
  };
  // The third row lacks task 3, and a finished task 5 does not make up for it. The last row has
  // all four done, but in chapter 2 while chapter 1 is asked about.
  for (const Case& c : std::vector<Case>{{"1`1^1~100~0~0^2~100~0~0^3~100~0~0^4~100~0~0", true},
                                         {"1`1^1~100~0~0^2~100~0~0^3~99~0~0^4~100~0~0", false},
                                         {"1`1^1~100~0~0^2~100~0~0^4~100~0~0^5~100~0~0", false},
                                         {"1`2^1~100~0~0^2~100~0~0^3~100~0~0^4~100~0~0", false}}) {
    model().clearModelData();
    model().initGate2TaskOnePool({"0", c.field});
    EXPECT_EQ(model().isFinishFourTask(1, 1), c.done) << c.field;
  }
}

TEST_F(GateTasks, TheLoginPushArrivesThroughTheDispatcherAndANewLoginKeepsOnlyTheChapters) {
  ZsockBusiness::handleMsg("8000|0|6`1^1~100~0~0`2^1~30~0~0");
  EXPECT_EQ(at(6, 2, 1), (Task{6, 2, 1, 30, 0, 0}));
  // Clearing through the manager must reach this model: the task is gone, but the chapter learned
  // from the push stays at 2.
  ZmodelManager::getInstance().clearModelData();
  EXPECT_EQ(model().getZgate2TaskOne(6, 2, 1), nullptr);
  EXPECT_EQ(model().getNowChapter(6), 2);
}

TEST_F(GateTasks, ADrawAnswerGivesTheTableCoolTimeFromTheServersNowUnlessTheTaskIsDone) {
  ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype", R"([
    {"gateId":1,"gateChapterId":1,"gateTaskId":3,"coolTime":30}])"),
            1);
  // Sets the server's clock. The test never advances time, so now + 30 can be compared exactly.
  Ztime::setTimeGap({"0", "1800000000"});
  const uint32_t now = Ztime::getNowExpireSecond();
  struct Case {
    int task, rate;
    uint32_t rateAfter, cool;
  };
  // Task 4 has no table record: nothing tells its cool time, so it gets none.
  for (const Case& c :
       std::vector<Case>{{3, 60, 60, now + 30}, {3, 100, 100, 0}, {3, -1, 0, now + 30}, {4, 60, 60, 0}}) {
    // Each task starts at rate 10 and cool time 5, so an expected 0 shows that the old cool time
    // was overwritten. A rate of -1 is kept as 0 and still cools, because it is not done.
    model().initGate2TaskOnePool({"0", "1`1^" + std::to_string(c.task) + "~10~5~0"});
    model().getZgate2TaskOne(1, 1, c.task)->updateFinishRate(c.rate);
    EXPECT_EQ(at(1, 1, c.task), (Task{1, 1, c.task, c.rateAfter, c.cool, 0})) << c.task << " " << c.rate;
  }
}

}  // namespace
