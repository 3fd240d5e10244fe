// The activities of the activities push with their offers and rewards, the names and counts the screen shows,
// the exchange request's fields, the claim answer, and the handed-in cards that leave the pools.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZActivity/ZActivityController.h"
#include "ZActivity/ZActivityModel.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZMall2/ZMall2Model.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZTips.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

ZActivityModel& model() { return ZActivityModel::getInstance(); }

// An activity text: the six head values, three offers, the rewards, the type and the reward type.
std::string record(const std::string& head, const std::string& o1, const std::string& o2, const std::string& o3,
                   const std::string& rewards, const std::string& tail = "3`2") {
  // Gives 12 fields: 6 from the head, 3 offers, the rewards and 2 from the tail. An empty offer
  // still takes its place between two backticks, so the later fields do not shift.
  return head + "`" + o1 + "`" + o2 + "`" + o3 + "`" + rewards + "`" + tail;
}

// Loads one hero, one item and one good, so a test that names another id, such as hero 999,
// exercises the lookup without a row. It also counts the model's Change events from the end of the
// set-up on.
class Activity : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid": 201, "heroName": "凌霜", "heroStarLv": 2}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([{"itemId": 501, "name": "青锋剑"}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([{"goodId": 16, "type": 3, "goodName": "精力丹"}])"), 1);
    _c += model().on(rt::ev::Change, [this](rt::Event&) { ++changes; });
  }

  // Change events seen so far; a test sets it back to 0 to measure from a later point.
  int changes = 0;

 private:
  rt::Connections _c;
};

TEST_F(Activity, ParsesRecordsWithTheirOffersAndRewards) {
  // Straight to the model: through the dispatcher the activities screen sorts the list, unfinished first.
  model().initZcardlistActivityModel({"0",
                                      record("7`1`1700000000`献祭英雄`每天一次`3", "", "11^1^1^201^3", "12^3^0^0^1000",
                                             "21^1^4^16^1700000100^2~22^4^0^0^0^5000"),
                                      record("8`0`0`冲级`限时`1", "", "", "", "", "2`1")});
  // The leading "0" is the status field, not a record, so three strings give two activities.
  ASSERT_EQ(model().activityModelOneArr.size(), 2u);
  // One event for the whole list, not one per record.
  EXPECT_EQ(changes, 1);

  const ZactivityOneModel& a = *model().activityModelOneArr[0];
  EXPECT_EQ(a.id, 7);
  EXPECT_EQ(a.isFinish, 1);
  EXPECT_EQ(a.coolTime, 1700000000u);
  EXPECT_EQ(a.activityName, "献祭英雄");
  EXPECT_EQ(a.activityOverStr, "每天一次");
  EXPECT_EQ(a.getIsRepeatStr(), "可以重复");
  EXPECT_EQ(a.activityTypeId, 3);
  EXPECT_EQ(a.rewardType, 2);
  // Offer 1 is empty: the first offer kept is offer 2.
  ASSERT_EQ(a.offterArr.size(), 2u);
  EXPECT_EQ(a.offterArr[0].id, "11");
  EXPECT_EQ(a.offterArr[0].offerRewardId, "201");
  EXPECT_EQ(a.offterArr[0].offerRewardNum, "3");
  EXPECT_EQ(a.offterArr[1].type, "3");
  EXPECT_TRUE(a.offterArr[0].offerIdPool.empty());
  // Rewards are split at the tilde and their parts at the caret: id, type, table type, reward id,
  // expiry, number. So "22^4^0^0^0^5000" reads as type 4 and number 5000.
  ASSERT_EQ(a.rewardObj.size(), 2u);
  EXPECT_EQ(a.rewardObj[0].offerRewardId, "16");
  EXPECT_EQ(a.rewardObj[0].nextGetRewardExpire, 1700000100u);
  EXPECT_EQ(a.rewardObj[0].offerOrRewardNum, 2u);
  EXPECT_EQ(a.rewardObj[1].type, "4");
  EXPECT_EQ(a.rewardObj[1].offerOrRewardNum, 5000u);

  // No offers at all; an empty rewards field still gives one empty reward.
  const ZactivityOneModel& b = *model().activityModelOneArr[1];
  EXPECT_TRUE(b.offterArr.empty());
  ASSERT_EQ(b.rewardObj.size(), 1u);
  EXPECT_EQ(b.rewardObj[0].type, "");
  EXPECT_EQ(b.rewardObj[0].offerOrRewardNum, 0u);
  EXPECT_EQ(b.rewardType, 1);

  // A later push replaces the list, also with nothing.
  ZsockBusiness::handleMsg("2300|0");
  EXPECT_TRUE(model().activityModelOneArr.empty());
  EXPECT_EQ(changes, 2);
}

TEST_F(Activity, ShortAndBadRecordsReadAsEmptyOrZero) {
  // Text that is no number reads as 0, and so does the cool time -5, which must not wrap round to
  // a huge unsigned value. Repeat values 0, 2, "abc" and a missing one all read as not repeatable,
  // unlike the 3 in the test above. In the fourth row the five backticks after "abc" enclose four
  // empty fields, three offers and the rewards, so 4 lands on the type.
  const struct {
    const char* text;
    int id;
    uint32_t coolTime;
    std::size_t offers;
    int typeId;
    const char* repeat;
  } cases[] = {
      {"", 0, 0, 0, 0, "不可重复"},
      {"5`0`99", 5, 99, 0, 0, "不可重复"},
      {"x`y`-5`名`限`2`1^1^1^201", 0, 0, 1, 0, "不可重复"},
      {"9`0`1`名`限`abc`````4`1", 9, 1, 0, 4, "不可重复"},
      {"9`0`1`名`限`0", 9, 1, 0, 0, "不可重复"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ZactivityOneModel one;
    one.initZcardlistActivityOneModel(c.text);
    EXPECT_EQ(one.id, c.id);
    EXPECT_EQ(one.coolTime, c.coolTime);
    EXPECT_EQ(one.offterArr.size(), c.offers);
    EXPECT_EQ(one.activityTypeId, c.typeId);
    EXPECT_EQ(one.getIsRepeatStr(), c.repeat);
  }
  // A short offer keeps what it has and reads the rest as empty.
  ZactivityOneModel one;
  one.initZcardlistActivityOneModel("x`y`-5`名`限`2`1^1^1^201");
  EXPECT_EQ(one.offterArr[0].offerRewardId, "201");
  EXPECT_EQ(one.offterArr[0].offerRewardNum, "");
}

TEST_F(Activity, NamesAndCountsByTypeAndTable) {
  // Three copies of hero 201 with the instance ids 1, 2 and 3; ticks and the troop refer to these
  // ids, not to 201.
  ZheroCardModel2::getInstance().initHeroPool({"0", "201`1`1`0`10`2`普", "201`2`1`0`10`2`普", "201`3`1`0`10`2`普"});
  (void)ZitemModel::getInstance().addItemPool({"0", "501`11`1`25`0`10", "501`12`1`25`0`10"});
  (void)ZTroop2Hero::create(1, 2, 12, 0, 0, 0);  // hero card 2 stands on the troop and wears item card 12
  ZMall2Model::getInstance().setGoodNum(16, 4, ZMall2Model::Notify::No);
  ZmeModel::getInstance().setCash(1500, ZmeModel::Repaint::No);
  ZmeModel::getInstance().setMoney(800, ZmeModel::Repaint::No);

  // Cards in use are not counted as owned: 3 heroes less the one on the troop give 2, and 2 items
  // less the worn one give 1. For heroes and items the count text starts with the number ticked,
  // so two ticks of three asked read "2/3" although ticks {} with the same 2 owned read "0/3".
  // Goods, gold and silver show the amount owned instead. An unknown hero, table or type gives an
  // empty name and 0.
  const struct {
    const char* offer;  // id^type^tableType^offerRewardId^offerRewardNum
    std::vector<int> ticked;
    const char* name;
    int own;
    int selOwn;
    const char* count;
  } cases[] = {
      {"1^1^1^201^3", {}, "凌霜", 2, 2, "0/3"},
      {"1^2^1^201^3", {1, 3}, "凌霜", 2, 2, "2/3"},
      {"1^1^2^501^2", {11}, "青锋剑", 1, 1, "1/2"},
      {"1^1^4^16^5", {}, "精力丹", 4, 4, "4/5"},
      {"1^3^0^0^1000", {}, "金币", 1500, 1500, "1500/1000"},
      {"1^4^0^0^500", {}, "银币", 800, 800, "800/500"},
      {"1^1^1^999^1", {}, "", 0, 0, "0/1"},
      {"1^1^3^201^1", {}, "", 0, 0, "0/1"},
      {"1^1^0^201^1", {}, "", 0, 0, "0/1"},
      {"1^9^1^201^1", {}, "", 0, 0, "0/1"},
      {"1^x^y^z^1", {}, "", 0, 0, "0/1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offer);
    ZactivityOneModel one;
    // The text stops after the first offer; the missing fields read as empty, which leaves exactly
    // one offer.
    one.initZcardlistActivityOneModel(std::string("1`0`0`名`限`1`") + c.offer);
    ASSERT_EQ(one.offterArr.size(), 1u);
    ZactivityOffer& offer = one.offterArr[0];
    for (int id : c.ticked) offer.offerIdPool[id] = id;
    EXPECT_EQ(model().getCardName(offer), c.name);
    EXPECT_EQ(model().getNumOwn(offer), c.own);
    EXPECT_EQ(model().getSelOwn(offer), c.selOwn);
    EXPECT_EQ(model().getStarContionStr(offer), c.count);
  }
}

TEST_F(Activity, TheExchangeRequestCarriesTheTickedIdsOfEachOffer) {
  // The ticks are indexed by the offers kept, so in the second case index 0 is the record's offer
  // 2, as its empty offer 1 was dropped. The ids come out in ascending order: ticks 5 and 3 give
  // "3`5". An offer without ticks still fills its field with an empty string, which keeps the
  // later ones in position.
  const struct {
    const char* what;
    std::string text;
    std::vector<std::vector<int>> ticks;
    std::vector<std::string> data;
  } cases[] = {
      {"no offers", "4`0`0`名`限`1````", {}, {"4"}},
      {"offer 1 empty", record("4`0`0`名`限`1", "", "1^1^1^201^2", "2^1^2^501^1", ""), {{5, 3}, {}}, {"4", "3`5", ""}},
      {"goods and money offers",
       record("4`0`0`名`限`1", "1^1^4^16^1", "2^3^0^0^10", "3^1^1^201^1", ""),
       {{}, {}, {8}},
       {"4", "", "", "8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZactivityOneModel one;
    one.initZcardlistActivityOneModel(c.text);
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
      for (int id : c.ticks[i]) one.offterArr[i].offerIdPool[id] = id;
    }
    EXPECT_EQ(one.getSwitchData(), c.data);
  }
}

TEST_F(Activity, AnExchangeAnswerRemovesExactlyTheTickedCardsOfThatActivity) {
  auto& heroes = ZheroCardModel2::getInstance();
  auto& items = ZitemModel::getInstance();
  heroes.initHeroPool({"0", "201`1`1`0`10`2`普", "201`2`1`0`10`2`普", "201`3`1`0`10`2`普"});
  (void)items.addItemPool({"0", "501`11`1`25`0`10", "501`12`1`25`0`10"});
  ZsockBusiness::handleMsg("2300|0|" + record("7`0`0`名`限`3", "1^1^1^201^2", "2^1^2^501^1", "3^1^4^16^1", "") + "|" +
                           record("8`0`0`名`限`3", "1^1^1^201^1", "", "", ""));
  auto& acts = model().activityModelOneArr;
  // Both activities are unfinished, so the list stands in id order: acts[0] is 7 and acts[1] is 8.
  // Hero 2 is ticked for activity 8 alone and has to survive the exchange of 7.
  acts[0]->offterArr[0].offerIdPool = {{1, 1}, {3, 3}};
  acts[0]->offterArr[1].offerIdPool = {{12, 12}};
  acts[1]->offterArr[0].offerIdPool = {{2, 2}};
  // The push above raised a Change of its own; counting starts anew so that the check below sees
  // the exchange answer alone.
  changes = 0;

  // An unknown activity removes nothing.
  ZsockBusiness::handleMsg("2301|0|99");
  EXPECT_EQ(heroes.heroPool.size(), 3u);

  ZsockBusiness::handleMsg("2301|0|7");
  EXPECT_EQ(heroes.getHeroModel(1), nullptr);
  EXPECT_NE(heroes.getHeroModel(2), nullptr);
  EXPECT_EQ(heroes.getHeroModel(3), nullptr);
  // Two copies less the ticked 12 leave one, and the next line shows that it is 11.
  EXPECT_EQ(items.getItemNum(501), 1);
  EXPECT_NE(items.getItemOne(11), nullptr);
  EXPECT_EQ(changes, 0);

  // A refused exchange never reaches the handler: pools and ticks stay.
  ZsockBusiness::handleMsg("2301|-19003|8");
  // Hero 2 is ticked for activity 8, the one named in the refusal, so its removal would show here.
  EXPECT_NE(heroes.getHeroModel(2), nullptr);
  EXPECT_EQ(acts[1]->offterArr[0].offerIdPool.size(), 1u);
  EXPECT_EQ(ZTips::getInstance().msg(), "所需材料不足");
}

TEST_F(Activity, AClaimAnswerIsToasted) {
  const struct {
    std::vector<std::string> fields;
    const char* toast;
  } cases[] = {
      {{"0"}, "成功领取奖励"},
      {{"-70005"}, "囧rz，没有获得天书碎片。。。元芳，你怎么看？"},
      {{"-19002"}, "你已经完成该活动了"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    // Calls the handler directly, so the failure codes reach its own toasts instead of being dealt
    // with by the dispatcher first.
    ZActivityController::getInstance().draw(c.fields);
    EXPECT_EQ(ZTips::getInstance().msg(), c.toast);
  }
  // Clears the last toast, so the text checked below must come from the dispatched message.
  ZTips::getInstance().setMsg("");
  ZsockBusiness::handleMsg("2302|0");
  EXPECT_EQ(ZTips::getInstance().msg(), "成功领取奖励");
}

}  // namespace
