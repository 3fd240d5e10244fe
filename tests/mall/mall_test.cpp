// The owned counts of goods and their one change event, the goods lists with their purchase toasts, bought hero
// cards, the recharge order handed to the platform's payment, the web shop of the desktop build, the gold total,
// and the mall events that reach the mall's screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ZCard2/ZheroCardModel2.h"
#include "ZJoinUc.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZMall2/ZMall2Model.h"
#include "ZProductStore/ZProductStoreModel.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// The platform SDK's stand-in: records the payments it is asked for.
class PayingSdk : public rt::PlatformSdk {
 public:
  void init(const std::map<std::string, std::string>&) override {}
  void login(std::function<void(bool, const std::string&)>) override {}
  void showToolbar(double, double) override {}
  // Keeps a copy of each order, so a test can check both how many payments were started and each
  // field of them.
  void pay(const std::map<std::string, std::string>& order) override { pays.push_back(order); }

  std::vector<std::map<std::string, std::string>> pays;
};

const std::string HIGHLIGHT = "<font color=\"#FF9900\">";

class Mall : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // The goods have names but no prices or pictures, as only the names reach the toasts. Good 99
    // is missing, for the case of a good the table does not know.
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([
      {"goodId": 16, "type": 3, "goodName": "精力丹"}, {"goodId": 17, "type": 3, "goodName": "体力丹"},
      {"goodId": 24, "type": 3, "goodName": "喇叭"}])"),
              3);
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([
      {"hid": 201, "heroName": "凌霜", "heroStarLv": 2}, {"hid": 202, "heroName": "夜枭", "heroStarLv": 4}])"),
              2);
    ASSERT_EQ(Zprototype::makeRecords("ZorderPrototype", R"([{"id": 3, "gold": 600, "rmb": 50}])"), 1);
    // Counts the events and not the changed goods, which lets a test tell one announcement for a
    // whole list from one per row.
    _c += model().on(ZcustomEvent::MALL_GOOD_NUM_CHG, [this](rt::Event&) { ++changes; });
    // The SDK is in place for each test, so an empty pays list means that the payment was not
    // asked for and not that there was nothing to ask.
    rt.app.sdk = &sdk;
    rt.app.urlOpener = [](const std::string&) { return true; };
  }

  static ZMall2Model& model() { return ZMall2Model::getInstance(); }
  static ZMall2Controller& controller() { return ZMall2Controller::getInstance(); }
  static const std::string& toast() { return ZTips::getInstance().msg(); }

  // The counts come in the order of the ids asked for; a good that was never counted gives 0.
  static std::vector<int> counts(const std::vector<int>& goodIds) {
    std::vector<int> out;
    for (int id : goodIds) out.push_back(model().getGoodNum(id));
    return out;
  }

  // A hero card record of a prototype with the instance id and stars given.
  static std::string heroRecord(int hid, int userHid, int stars) {
    // The fields are split by backticks and the stars come sixth: hero 201 with instance 31 and 2
    // stars starts as 201`31`1`0`10`2.
    return std::to_string(hid) + "`" + std::to_string(userHid) + "`1`0`10`" + std::to_string(stars) +
           "`普`10`20`10`20``";
  }

  int changes = 0;
  PayingSdk sdk;

 private:
  rt::Connections _c;
};

TEST_F(Mall, AGoodNeverCountedOwnsNoneAndEachSetIsAnnouncedUnlessToldNot) {
  EXPECT_EQ(model().getGoodNum(16), 0);
  // Adding to a good without an entry starts from 0, so the first one gives 1.
  model().addOneGood(16);
  EXPECT_EQ(model().getGoodNum(16), 1);
  EXPECT_EQ(changes, 1);
  // Without notice the count still changes, from 1 to 2; only the event is left out, so changes
  // stays at 1.
  model().addOneGood(16, ZMall2Model::Notify::No);
  model().setGoodNum(17, 5, ZMall2Model::Notify::No);
  EXPECT_EQ(counts({16, 17}), (std::vector<int>{2, 5}));
  EXPECT_EQ(changes, 1);
  // A set replaces the count and may lower it, here from 5 to 3.
  model().setGoodNum(17, 3);
  EXPECT_EQ(model().getGoodNum(17), 3);
  EXPECT_EQ(changes, 2);
}

TEST_F(Mall, GoodsListsReplaceCountsAnnounceOnceAndToastPurchasesOutsideHome) {
  const int home = Zconfig::moduleList.home;
  const int mall = Zconfig::moduleList.mall;
  // The cases build on each other, as the counts are not reset in between: good 17 goes 5, 7, 8
  // and then stays. Moving or removing a case changes what the later ones must expect.
  const struct {
    const char* what;
    int module;
    const char* message;
    std::vector<int> counts;  // of goods 16, 17, 24, 99 and 0
    std::string toast;
  } cases[] = {
      {"the list after the login, at home", home, "9000|0|16`3|17`5", {3, 5, 0, 0, 5}, ""},
      {"a push outside home names the last good",
       mall,
       "9003|0|16`1|17`7|24`2",
       {1, 7, 2, 0, 5},
       "购买" + HIGHLIGHT + "喇叭</font>成功"},
      {"the same push at home", home, "9003|0|16`4|17`8|24`9", {4, 8, 9, 0, 5}, ""},
      {"a good missing from the table is stored without a toast", mall, "9003|0|99`6", {4, 8, 9, 6, 5}, ""},
      {"a list without rows changes no count", mall, "9000|0", {4, 8, 9, 6, 5}, ""},
      {"a row that is no number stores 0 under good 0",
       mall,
       "9003|0|x`y|24`z",
       {4, 8, 0, 6, 0},
       "购买" + HIGHLIGHT + "喇叭</font>成功"},
  };
  // Good 0 starts at 5 so that the last case shows: its unreadable row is stored as good 0 with
  // count 0, which would look the same as no entry otherwise.
  model().setGoodNum(0, 5, ZMall2Model::Notify::No);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZMainUi2Model::getInstance().currModule = c.module;
    // A toast's text stays until the next one, so it is cleared to tell a case without a toast
    // from one that repeats the text.
    ZTips::getInstance().setMsg("");
    changes = 0;
    ZsockBusiness::handleMsg(c.message);
    EXPECT_EQ(counts({16, 17, 24, 99, 0}), c.counts);
    // One event per message whatever the number of rows: three rows give 1, and so does a list
    // without rows.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(toast(), c.toast);
  }
}

TEST_F(Mall, UsingAGoodStoresTheCountTheServerGives) {
  model().setGoodNum(16, 9, ZMall2Model::Notify::No);
  // The last field is the count left and not the number used: 9 becomes 4, not 5.
  ZsockBusiness::handleMsg("9002|0|16|4");
  EXPECT_EQ(model().getGoodNum(16), 4);
  EXPECT_EQ(changes, 1);
}

TEST_F(Mall, FailedResultsAreToastedAndChangeNothing) {
  // With uc a created order would go to the SDK, so the empty pays list at the end shows that the
  // error code stopped it.
  Zconfig::platformId = ZconfigGame::platform.uc.id;
  model().setGoodNum(16, 9, ZMall2Model::Notify::No);
  ZmeModel::getInstance().setCash(70, ZmeModel::Repaint::No);
  ZProcessing& busy = ZProcessing::getInstance();

  // A goods list's failure hides the busy overlay as the dispatcher's toast does.
  busy.show();
  // The handler is called directly, with the result code as the first field and no command, so the
  // hidden overlay is its own work and not the dispatcher's.
  controller().handleMallGoodNum({"-12003", "16`1"});
  EXPECT_EQ(toast(), "商品不存在");
  EXPECT_FALSE(busy.dotsRunning());

  // The others leave the busy overlay as it is.
  const struct {
    void (ZMall2Controller::*handler)(const std::vector<std::string>&);
    // Behind the error code stand values that would be usable, such as a count of 1 for good 16
    // and 999 gold. They must be ignored, which the unchanged 9 and 70 below confirm.
    std::vector<std::string> fields;
    const char* toast;
  } cases[] = {
      {&ZMall2Controller::handleGoodUse, {"-12000", "16", "1"}, "商品数量不足"},
      {&ZMall2Controller::handleAddCash, {"-17001", "999"}, "订单号不存在"},
      {&ZMall2Controller::handleOrderCreation, {"-17000", "3", "ORD-1"}, "订单原型id错误"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    // Shown anew for each handler, so a case does not depend on the state the last one left.
    busy.show();
    (controller().*c.handler)(c.fields);
    EXPECT_EQ(toast(), c.toast);
    EXPECT_TRUE(busy.dotsRunning());
  }
  EXPECT_EQ(model().getGoodNum(16), 9);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ZmeModel::getInstance().cash(), 70);
  EXPECT_TRUE(sdk.pays.empty());
}

TEST_F(Mall, BoughtHeroCardsJoinThePoolAndOnlyTheWeakOnesAreToasted) {
  ZheroCardModel2& heroes = ZheroCardModel2::getInstance();
  // The pool is emptied first, so the size checked at the end counts only the two cards of this
  // test.
  heroes.clearModelData();
  ZsockBusiness::handleMsg("7002|0|" + heroRecord(201, 31, 2) + "|" + heroRecord(202, 32, 4));
  ASSERT_NE(heroes.getHeroModel(31), nullptr);
  ASSERT_NE(heroes.getHeroModel(32), nullptr);
  EXPECT_EQ(heroes.getHeroModel(32)->getStarLv(), 4);
  // The 4-star card goes to the card popup, so the toast still names the first.
  EXPECT_EQ(toast(), "购买" + HIGHLIGHT + "凌霜</font>成功");

  // A known instance id is updated in place; a record the pool refuses is passed over.
  const auto first = heroes.getHeroModel(31);
  ZTips::getInstance().setMsg("");
  // The first record is cut short and is refused; the second repeats instance 31 with 1 star. One
  // bad record must not stop the rest of the message.
  ZsockBusiness::handleMsg("7002|0|201`0`1|" + heroRecord(201, 31, 1));
  // The same object is kept and changed, so code that already holds this card sees the new stars.
  // The pool stays at two cards.
  EXPECT_EQ(heroes.getHeroModel(31), first);
  EXPECT_EQ(first->getStarLv(), 1);
  EXPECT_EQ(heroes.heroPool.size(), 2u);
  // An update of a known card is toasted like a new one.
  EXPECT_EQ(toast(), "购买" + HIGHLIGHT + "凌霜</font>成功");
}

TEST_F(Mall, TheOrderGoesToThePaymentOfTheBuildsPlatform) {
  const auto& p = ZconfigGame::platform;
  ZmeModel::getInstance().nick = "逍遥子";
  ZProductStoreModel& store = ZProductStoreModel::getInstance();

  // Platforms without a payment of their own: nothing is paid, opened or asked.
  for (int platform : {p.desktop.id, p.amazon.id, p.qihu.id, p.nd.id, p.xiaomi.id, p.official_app.id}) {
    SCOPED_TRACE(platform);
    Zconfig::platformId = platform;
    // Off iOS the official app has no payment either, so it belongs in this list only with this
    // system set.
    Zconfig::osId = Zconfig::osList.android91;
    // Order 3 is in the recharge table, so it is the platform and not an unknown order that keeps
    // the payment from starting.
    ZsockBusiness::handleMsg("1800|0|3|ORD-20260101-7");
    EXPECT_TRUE(sdk.pays.empty());
    EXPECT_TRUE(rt.app.openedUrls.empty());
    EXPECT_EQ(store.lastOption(), nullptr);
  }
  EXPECT_TRUE(requests().empty());

  // The official app on iOS keeps the order for the app store.
  Zconfig::osId = Zconfig::osList.ios91;
  ZsockBusiness::handleMsg("1800|0|3|ORD-20260101-7");
  ASSERT_NE(store.lastOption(), nullptr);
  EXPECT_EQ(store.lastOption()->id, 3u);
  // The serial is kept next to the option, as the server's answer is where it comes from.
  EXPECT_EQ(store.orderSerial(), "ORD-20260101-7");
}

TEST_F(Mall, UcPaysTheOrderThroughThePlatformSdk) {
  Zconfig::platformId = ZconfigGame::platform.uc.id;
  Zconfig::ucRealParams.serverId = 9;
  ZmeModel::getInstance().nick = "逍遥子";
  ZJoinUc::getInstance().setUcid("800777001");

  ZsockBusiness::handleMsg("1800|0|3|ORD-20260101-8");
  ASSERT_EQ(sdk.pays.size(), 1u);
  // The price is the 50 of the order's rmb field and not its 600 gold. The rest comes from the
  // server id, the uc id, the player and the serial in the answer, all passed as text.
  const std::map<std::string, std::string> expected = {{"flag", "true"},
                                                       {"price", "50"},
                                                       {"serverId", "9"},
                                                       {"ucid", "800777001"},
                                                       {"nick", "逍遥子"},
                                                       {"level", std::to_string(ZmeModel::getInstance().userLevel())},
                                                       {"serial", "ORD-20260101-8"}};
  EXPECT_EQ(sdk.pays[0], expected);

  // An order id the recharge table does not hold starts no payment.
  ZsockBusiness::handleMsg("1800|0|99|ORD-20260101-9");
  EXPECT_EQ(sdk.pays.size(), 1u);
}

TEST_F(Mall, TheDesktopRechargeOpensTheWebShop) {
  const std::string kept = Zconfig::webShopURL;
  Zconfig::webShopURL = "http://127.0.0.1:7080/shop";
  EXPECT_TRUE(controller().openWebShop());
  EXPECT_EQ(rt.app.openedUrls, (std::vector<std::string>{"http://127.0.0.1:7080/shop"}));
  // The web shop takes the place of an order, so the game server is asked for nothing.
  EXPECT_TRUE(requests().empty());

  // A shop that does not open is passed over.
  rt.app.urlOpener = [](const std::string&) { return false; };
  // The result stays true although the opener reports a failure, so callers can't learn from it
  // whether the page came up. The address is still recorded, which makes two.
  EXPECT_TRUE(controller().openWebShop());
  EXPECT_EQ(rt.app.openedUrls.size(), 2u);
  Zconfig::webShopURL = kept;
}

TEST_F(Mall, TheGoldTotalIsSetAndNeverBelowZero) {
  ZmeModel& me = ZmeModel::getInstance();
  ZsockBusiness::handleMsg("1802|0|1500");
  EXPECT_EQ(me.cash(), 1500);
  // The field is the new total and not a change: -20 gives 0, where adding it to 1500 would give
  // 1480.
  ZsockBusiness::handleMsg("1802|0|-20");
  EXPECT_EQ(me.cash(), 0);
  ZsockBusiness::handleMsg("1802|0|620");
  EXPECT_EQ(me.cash(), 620);
}

TEST_F(Mall, TheFirstMallEventMakesTheMallScreenWhichAsksForTheCountsOnce) {
  // SHOW comes last because it makes the other screens, whose requests would mix in with the
  // mall's. The first event is a HIDE, so the mall screen is made even by an event that does not
  // open it.
  for (const char* type : {ZcustomEvent::HIDE, ZcustomEvent::MALL_HIDE_PAY, ZcustomEvent::MOVE_OUT,
                           ZcustomEvent::MOVE_IN, ZcustomEvent::SHOW}) {
    controller().dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(type));
  }
  // SHOW opens the mall, whose hideAll makes the frame's other screens too; they send their own requests.
  const std::vector<std::string> sent = requests();
  // Five events and a single request for the counts: the screen is made once and kept.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "9000"), 1);
  // Being first in the list ties the request to the first event, before SHOW brings in the other
  // screens.
  EXPECT_EQ(sent.front(), "9000");
}

}  // namespace
