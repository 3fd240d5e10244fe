// The arena ladder data: the own state of 1900, the ladder rows of 1901 in ascending place, the display texts,
// the two named events, and the exchange rows of the table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zalthetic/ZaltheticModel.h"
#include "Zalthetic/ZaltheticRewardModel.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "data/Zprototype.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"

namespace {

// Listens to the model and writes each event down in the order it fires, so a test can check how
// often and in which order the two were raised.
class Arena : public ::testing::Test {
 protected:
  void SetUp() override {
    _c += model().on(ZcustomEvent::ALTHETIC_COUNT_DOWN, [this](rt::Event&) { events.push_back("countDown"); });
    _c += model().on(ZcustomEvent::ALTHETIC_SHOW, [this](rt::Event&) { events.push_back("show"); });
  }

  static ZaltheticModel& model() { return ZaltheticModel::getInstance(); }

  // Copies the places in the model's own order without sorting, so the tests see the order the
  // model made.
  static std::vector<uint32_t> places() {
    std::vector<uint32_t> out;
    for (const auto& r : model().altheticEnemyArr) out.push_back(r->getOrderId());
    return out;
  }

  // The member shares its name with the namespace. In rt::Connections the lookup before the double
  // colon passes over variables, so both can be used side by side.
  rt::test::TestRuntime rt;
  std::vector<std::string> events;

 private:
  // Declared last and therefore destroyed first, while the events that the handlers write to
  // through this still exist.
  rt::Connections _c;
};

TEST_F(Arena, OwnStateIsReadInOrderAndAnnounced) {
  struct Case {
    const char* name;
    // Begins with the status field, which initSelf passes over: the place is read from index 1.
    std::vector<std::string> fields;
    // Signed and wide, so that the -2 and the times in seconds fit in one list.
    std::vector<int64_t> values;  // place, challenges, next challenge, prestige per 10 min, next prestige, prestige
  };
  // In the last case the unreadable "x" becomes 0, -2 is kept as it is, and the four absent fields
  // read as 0.
  const std::vector<Case> cases = {
      {"full", {"0", "57", "3", "1700000000", "25", "1700000600", "1234"}, {57, 3, 1700000000, 25, 1700000600, 1234}},
      {"nothing to wait for", {"0", "1", "5", "0", "40", "0", "9"}, {1, 5, 0, 40, 0, 9}},
      {"short and bad", {"0", "x", "-2"}, {0, -2, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model().initSelf(c.fields);
    EXPECT_EQ((std::vector<int64_t>{model().getOrderId(), model().getCanAttackNum(), model().getNextRecoverAttackNum(),
                                    model().getOnceReward(), model().getNextGetRewardExpire(), model().getPrestige()}),
              c.values);
  }
  // One event for each of the three calls, the damaged one included, and no "show" among them.
  EXPECT_EQ(events, (std::vector<std::string>(3, "countDown")));
}

TEST_F(Arena, DisplayTexts) {
  model().initSelf({"0", "57", "3", "0", "25", "0", "1234"});
  EXPECT_EQ(model().getOrderIdStr(), "当前排名：57");
  // Of the four texts only this one carries markup, around the number alone.
  EXPECT_EQ(model().getCanAttackNumStr(), "剩余挑战次数：<font color = '#ff9900'>3</font>");
  EXPECT_EQ(model().getPrestigeStr(), "当前声望：1234");
  EXPECT_EQ(model().getOnceAddPrestigeStr(), "每10分钟增加25声望。");
}

TEST_F(Arena, LadderRowsAreSortedByPlaceAndReplacedByEachList) {
  // The rows come as 12, 10, 11. After sorting, index 0 is place 10, so the checks below expect
  // player 902.
  ZsockBusiness::handleMsg("1901|0|12`901`1`甲`30`20`100`150|10`902`2`乙`31`22`110`160|11`903`3`丙`29`21`90`140");
  EXPECT_EQ(places(), (std::vector<uint32_t>{10, 11, 12}));
  const auto& r = *model().altheticEnemyArr[0];
  EXPECT_EQ(r.getPuid(), 902u);
  EXPECT_EQ(r.getType(), 2);
  EXPECT_EQ(r.getNickName(), "乙");
  EXPECT_EQ(r.getLevel(), 31);
  EXPECT_EQ(r.getOneReward(), 22);
  EXPECT_EQ(r.getApDefendDesc(), "110~160");

  // A short or damaged row reads what it has, the rest as 0.
  model().initEnemy({"0", "5`x`1`丁", "3"});
  EXPECT_EQ(places(), (std::vector<uint32_t>{3, 5}));
  EXPECT_EQ(model().altheticEnemyArr[1]->getPuid(), 0u);
  EXPECT_EQ(model().altheticEnemyArr[1]->getNickName(), "丁");
  EXPECT_EQ(model().altheticEnemyArr[0]->getApDefendDesc(), "0~0");

  // A list with no rows clears the ladder and still raises "show", the third after one list
  // through the dispatcher and two direct calls.
  model().initEnemy({"0"});
  EXPECT_TRUE(model().altheticEnemyArr.empty());
  EXPECT_EQ(events, (std::vector<std::string>(3, "show")));
}

TEST_F(Arena, OwnStateThenLadderThroughTheDispatcher) {
  ZsockBusiness::handleMsg("1900|0|11|2|0|30|0|500");
  // This row has the own place, 11. The model keeps it in the ladder and does not filter it out.
  ZsockBusiness::handleMsg("1901|0|11`1`3`我`20`30`1`2");
  EXPECT_EQ(events, (std::vector<std::string>{"countDown", "show"}));
  EXPECT_EQ(model().getOrderId(), 11u);
  EXPECT_EQ(places(), (std::vector<uint32_t>{11}));
}

TEST_F(Arena, ExchangesStandInAscendingId) {
  // The ids come as 20, 1, 5. Ordering by needNum would also give 20, 1, 5, so only ordering by id
  // passes.
  ASSERT_EQ(Zprototype::makeRecords("ZaltheticRewardPrototype", R"([
      {"id": 20, "type": 2, "needNum": 30, "rewardStr": "1`16`1", "name": "胜者", "desc": "胜30次"},
      {"id": 1, "type": 1, "needNum": 1400, "rewardStr": "1`16`2", "name": "声望", "desc": "花1400声望"},
      {"id": 5, "type": 1, "needNum": 43200, "rewardStr": "2`3`1", "name": "大礼", "desc": "花43200声望"}])"),
            3);
  std::vector<int32_t> ids;
  // Names are compared too, to see that each row kept its own record when it changed position.
  std::vector<std::string> names;
  for (const auto& row : ZaltheticRewardModel::getInstance().modelArr) {
    ids.push_back(row->altheticRewardPrototype->id);
    names.push_back(row->altheticRewardPrototype->name);
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 5, 20}));
  EXPECT_EQ(names, (std::vector<std::string>{"声望", "大礼", "胜者"}));
}

}  // namespace
