// The player's account: the login result, the setters that keep gold and silver at 0 or more, the level-up, new
// balances, the troop seats, the peace-shield countdown, the return to the login screen and the push token.

#include <gtest/gtest.h>

#include <QFile>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZAlert/ZAlert.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZHappyDraw/ZHappyDrawController.h"
#include "ZHome2/ZHome2View.h"
#include "ZMall2/ZMall2Model.h"
#include "ZMsg2/ZMsg2Model.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/Zprototype.h"
#include "me/ZmeController.h"
#include "me/ZmeModel.h"
#include "runtime/store.h"
#include "sockBusiness/ZsockBusiness.h"
#include "toolkit/toolkit_fixture.h"
#include "user/ZLogin.h"

namespace {

using Fields = std::vector<std::string>;

// Tests feed the account in two ways: a raw message such as "2016|0|42" goes through
// ZsockBusiness::handleMsg, while a direct call to a handler takes the fields already split, with
// the result first and the code left out. The outcome is then read back from the singletons.
class Account : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // A platform without an adapter logs in at once with the test account: no platform login to wait for.
    Zconfig::platformId = ZconfigGame::platform.qihu.id;
    Zconfig::gameType = Zconfig::gameList.zandor;
    Zconfig::testUin = "100000001";
    Zconfig::testSessionId = "t";
    // A fatal assertion here keeps the test body from running without its one server entry.
    ASSERT_EQ(
        Zprototype::makeRecords("ZserverPrototype",
                                R"([{"id":1,"name":"一区","ip":"127.0.0.1","port":9100,"policy_file_port":843}])"),
        1);
  }

  void TearDown() override {
    // This flag is static and outlives a test, so it is put back to true for the next one.
    ZsockBusiness::isFirstLogin = true;
    ToolkitTest::TearDown();
  }

  static ZmeModel& me() { return ZmeModel::getInstance(); }

  // The login screen, first play and a standing connection; what the client wrote so far is forgotten.
  rt::test::MemorySocket& connect() {
    ZLogin::getInstance().show();
    ZsockBusiness::connectToServer();
    // The reference is still used after a disconnect: a test calls acceptConnect() on the same
    // object for the second connection.
    rt::test::MemorySocket& s = *rt.socket();
    s.acceptConnect();
    s.written.clear();
    return s;
  }

  // The texts of the requests of one code that the client wrote (the main frame sends requests of its own).
  static std::vector<std::string> requests(const rt::test::MemorySocket& s, unsigned code) {
    std::vector<std::string> out;
    // The bar belongs to the prefix, so that 2028 does not also match a longer code that begins
    // with the same digits.
    const std::string head = std::to_string(code) + "|";
    // Each request is framed as four decimal digits of length, then that many bytes of text.
    // "00112028|a1b2c3" gives n = 11 and moves at from 0 to 15, the end. A length that runs past
    // the end yields the rest and ends the loop.
    for (std::size_t at = 0; at + 4 <= s.written.size();) {
      const std::size_t n = std::stoul(s.written.substr(at, 4));
      const std::string text = s.written.substr(at + 4, n);
      if (text.rfind(head, 0) == 0) out.push_back(text);
      at += 4 + n;
    }
    return out;
  }

  // The home screen's text comes first. The countdown test relies on this order, because that text
  // changes before the other three.
  static std::string shieldTexts() {
    return ZHome2View::getInstance().noWarCd->text() + " " + ZItemMix::getInstance().noWarCd->text() + " " +
           ZUserInfo2View::getInstance().basicUi.noWarCd->text() + " " +
           ZItemUseAndBuy::getInstance().txtNoWarTime->text();
  }
};

TEST_F(Account, TheLoginResultFillsTheAccountKeepsThePasswordInMemoryAndStoresTheNickname) {
  ZLogin::getInstance().show();
  // The account values are split by backquotes, in this order: level, experience, gold, silver,
  // energy, strength, the maxima of energy, experience and strength, nickname, password.
  ZsockBusiness::handleMsg("2001|0|12`340`-5`28000`38`22`60`1200`30`逍遥子`s3cr3t-Pw");

  EXPECT_EQ(me().userLevel(), 12u);
  EXPECT_EQ(me().lvExp(), 340u);
  EXPECT_EQ(me().cash(), 0);  // negative gold is kept at 0
  EXPECT_EQ(me().money(), 28000);
  EXPECT_EQ(me().energyExp(), 38);
  EXPECT_EQ(me().physicalExp(), 22);
  EXPECT_EQ(me().energyMaxExp, 60u);
  EXPECT_EQ(me().lvMaxExp, 1200u);
  EXPECT_EQ(me().physicalMaxExp, 30u);
  EXPECT_EQ(me().nick, "逍遥子");
  EXPECT_EQ(me().passwd(), "s3cr3t-Pw");
  EXPECT_FALSE(ZLogin::getInstance().view()->visible());

  // The nickname is on disk at once; the password is nowhere in the store.
  const rt::Store stored(rt::storeFolder(), *Zconfig::SO_LOCAL_NAME());
  EXPECT_EQ(stored.get(ZmeModel::SO_KEY_USERNAME), "逍遥子");
  QFile file(QString::fromStdString(stored.path()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The raw bytes of the file are searched rather than one key, so the password in plain form
  // would be found under whatever key it was written.
  EXPECT_EQ(file.readAll().toStdString().find("s3cr3t-Pw"), std::string::npos);
}

TEST_F(Account, AShortStatusRecordLeavesTheMissingValuesZeroAndEmpty) {
  // Four of the eleven values are given. The "x" reads as 0 and does not stop the 99 behind it
  // from reaching the silver.
  me().handleLoginResult({"0", "5`1`x`99"});
  EXPECT_EQ(me().userLevel(), 5u);
  EXPECT_EQ(me().lvExp(), 1u);
  EXPECT_EQ(me().cash(), 0);  // no number
  EXPECT_EQ(me().money(), 99);
  EXPECT_EQ(me().energyMaxExp, 0u);
  EXPECT_EQ(me().nick, "");
  EXPECT_EQ(me().passwd(), "");
}

TEST_F(Account, GoldAndSilverNeverGoBelowZero) {
  struct Case {
    const char* what;
    std::function<void()> act;
    // The balances expected after act, which starts from 0 gold and 0 silver.
    int32_t cash, money;
  };
  const Case cases[] = {
      {"gold set", [] { me().setCash(150); }, 150, 0},
      {"gold set to 0", [] { me().setCash(0); }, 0, 0},
      {"gold set below 0", [] { me().setCash(-1); }, 0, 0},
      {"silver set", [] { me().setMoney(300); }, 0, 300},
      {"silver set below 0 without repainting", [] { me().setMoney(-300, ZmeModel::Repaint::No); }, 0, 0},
      {"a silver gain", [] { me().addVm(70); }, 0, 70},
      {"a loss larger than the silver", [] { me().addVm(-71); }, 0, 0},
      {"a gain past the largest amount",
       [] {
         // Adding 5 to INT32_MAX - 1 would pass the signed 32-bit range by 4, so the sum has to be
         // limited before it is stored.
         me().setMoney(INT32_MAX - 1);
         me().addVm(5);
       },
       0, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both balances are reset for each row, so no row depends on the one before and a setter that
    // touched the other balance would show.
    me().setCash(0);
    me().setMoney(0);
    c.act();
    EXPECT_EQ(me().cash(), c.cash);
    EXPECT_EQ(me().money(), c.money);
  }
}

TEST_F(Account, ExpGainsAddUpAndStopAtTheLargestAmount) {
  me().setLvExp(340);
  me().addLvExp(60);
  EXPECT_EQ(me().lvExp(), 400u);
  // In plain unsigned arithmetic UINT32_MAX - 1 + 5 wraps round to 3, which would cost the player
  // nearly all experience; the gain must stop at the maximum instead.
  me().setLvExp(UINT32_MAX - 1);
  me().addLvExp(5);
  EXPECT_EQ(me().lvExp(), UINT32_MAX);
}

TEST_F(Account, ALevelUpFillsTheEnergyToTheNewMaximumAndSetsTheLevel) {
  me().handleLoginResult({"0", "12`340`150`28000`38`22`60`1200`30`逍遥子`pw"});
  // The first three values after the result are the new energy maximum, the new experience maximum
  // and the new level. Energy goes from 38 to the full 80, while the experience of 340 is kept.
  ZsockBusiness::handleMsg("2004|0|80|1500|13|100|90|20|500|10|95|85|60|18");
  EXPECT_EQ(me().energyMaxExp, 80u);
  EXPECT_EQ(me().energyExp(), 80);
  EXPECT_EQ(me().lvMaxExp, 1500u);
  EXPECT_EQ(me().userLevel(), 13u);
  EXPECT_EQ(me().physicalMaxExp, 30u);  // the strength maximum is not the level-up's
  EXPECT_EQ(me().lvExp(), 340u);
}

TEST_F(Account, NewBalancesSetGoldThenSilver) {
  ZsockBusiness::handleMsg("2016|0|-3|500");
  EXPECT_EQ(me().cash(), 0);
  EXPECT_EQ(me().money(), 500);
  // The silver is left out here and reads as 0; it does not keep the 500 of the message before.
  ZsockBusiness::handleMsg("2016|0|42");
  EXPECT_EQ(me().cash(), 42);
  EXPECT_EQ(me().money(), 0);
}

TEST_F(Account, HandlersChangeNothingOnAFailedResult) {
  me().handleLoginResult({"0", "12`340`150`28000`38`22`60`1200`30`逍遥子`pw"});
  // The values differ from those of the successful login, so any that slipped through a failed
  // result would show in the checks below.
  me().handleLoginResult({"-1", "1`1`1`1`1`1`1`1`1`别人`x"});
  ZmeController::getInstance().handleUserUp({"-1", "1", "1", "1"});
  ZmeController::getInstance().handleMoneyAndRmbChange({"-1", "1", "1"});
  EXPECT_EQ(me().nick, "逍遥子");
  EXPECT_EQ(me().userLevel(), 12u);
  EXPECT_EQ(me().cash(), 150);
  EXPECT_EQ(me().money(), 28000);
  EXPECT_EQ(me().energyMaxExp, 60u);
}

TEST_F(Account, TroopSeatsReplaceTheSeatsOfTheLastPush) {
  (void)ZTroop2Hero::create(5, 99, 0, 0, 0, 0);
  // Seats are split by backquotes and their values by "^": seat id, hero, weapon, defence, horse,
  // book. Seat 2 stops after its hero, so its four items read as 0. Seat 5, created just before,
  // must be gone.
  ZsockBusiness::handleMsg("4003|0|6`2|1^101^201^202^301^401`2^102");
  const auto& seats = ZTroop2Hero::pool();
  ASSERT_EQ(seats.size(), 2u);
  // This refers to a seat held by the pool, so it is read before the later initTroopHeroes calls
  // replace the seats.
  const ZTroop2Hero& first = *seats.at(1);
  EXPECT_EQ((std::vector<uint32_t>{first.userHeroId, first.weaponId, first.defenceId, first.horseId, first.bookId}),
            (std::vector<uint32_t>{101, 201, 202, 301, 401}));
  const ZTroop2Hero& second = *seats.at(2);
  EXPECT_EQ(
      (std::vector<uint32_t>{second.userHeroId, second.weaponId, second.defenceId, second.horseId, second.bookId}),
      (std::vector<uint32_t>{102, 0, 0, 0, 0}));

  // A later seat with the same id replaces the earlier; an empty list leaves no seat at all.
  me().initTroopHeroes("3^1`3^2");
  // Both entries name seat 3, first with hero 1 and then with hero 2. The seats reference is still
  // good here because the pool itself stays and just its content changes.
  ASSERT_EQ(seats.size(), 1u);
  EXPECT_EQ(seats.at(3)->userHeroId, 2u);
  me().initTroopHeroes("");
  EXPECT_TRUE(seats.empty());
}

TEST_F(Account, ThePeaceShieldCountsInFourPlacesAndEndsAtZeroTime) {
  ZmeController& controller = ZmeController::getInstance();
  // No shield yet: zero time at once on the home screen, copied to the other three at each tick without end.
  EXPECT_EQ(ZHome2View::getInstance().noWarCd->text(), "00:00:00");
  rt.advance(1000);
  EXPECT_EQ(shieldTexts(), "00:00:00 00:00:00 00:00:00 00:00:00");
  rt.advance(5000);
  // With no shield ever set, the timer keeps running at zero time, unlike after a shield that has
  // run out.
  EXPECT_TRUE(controller.noWarCd->getTimer().running());

  const uint32_t now = Ztime::getNowExpireSecond();
  // 3661 seconds are 3600 + 60 + 1, hence the text 01:01:01.
  ZsockBusiness::handleMsg("9004|0|" + std::to_string(now + 3661));
  EXPECT_EQ(controller.noWarCd->getExpire(), now + 3661);
  EXPECT_EQ(shieldTexts(), "01:01:01 00:00:00 00:00:00 00:00:00");  // the copies follow at the next tick
  rt.advance(1000);
  EXPECT_EQ(shieldTexts(), "01:01:00 01:01:00 01:01:00 01:01:00");

  // The current time is read again because the clock has moved on since now was taken.
  controller.handleNoWarCdUpd({"0", std::to_string(Ztime::getNowExpireSecond() + 2)});
  rt.advance(2000);
  // The last tick has to copy the zero to the other three places before the timer stops, or they
  // would stay at 00:00:01.
  EXPECT_EQ(shieldTexts(), "00:00:00 00:00:00 00:00:00 00:00:00");
  EXPECT_FALSE(controller.noWarCd->getTimer().running());
}

TEST_F(Account, ALoginElsewhereReturnsToTheLoginScreenWithTheAlertOnTopAndKeepsOnlyTheNickname) {
  rt::test::MemorySocket& s = connect();
  ZsockBusiness::handleMsg("2001|0|12`340`150`28000`38`22`60`1200`30`逍遥子`pw");
  ASSERT_FALSE(ZLogin::getInstance().view()->visible());
  // The button is disabled and greyed on purpose, so that the checks below prove the return to the
  // login screen enables it again and removes its filters.
  Zcommon::setSimBtnDisable(*ZLogin::getInstance().btnFirstPlay);

  ZsockBusiness::handleMsg("2002|0");
  EXPECT_FALSE(s.connected());
  const auto& login = ZLogin::getInstance();
  EXPECT_TRUE(login.view()->visible());
  EXPECT_TRUE(login.btnFirstPlay->mouseEnabled);
  EXPECT_TRUE(login.btnFirstPlay->filters().empty());
  ZAlert& alert = ZAlert::getInstance();
  EXPECT_EQ(alert.content(), ZconfigLang::LOGIN_AT_OTHER);
  EXPECT_TRUE(alert.view().visible());
  const auto& root = *Zconfig::gameStage();
  // A child with a higher index is drawn later, so the alert must come after the login screen in
  // the stage to lie on top of it.
  EXPECT_GT(root.getChildIndex(&alert.view()), root.getChildIndex(login.view().get()));
  // Whoever logs in next may be another account: of this one only the nickname stays.
  EXPECT_EQ(me().nick, "逍遥子");
  EXPECT_EQ(me().userLevel(), 0u);
  EXPECT_EQ(me().money(), 0);

  // With the nickname kept, the next connection logs in again by itself, from the login screen.
  Zsock::getSock().connectSrv();
  s.acceptConnect();
  // The account and session are the test values from SetUp. Exactly one login request may have
  // been written since connect() emptied the record.
  EXPECT_EQ(requests(s, ZsrvCode::LOGIN_AND_REG), (std::vector<std::string>{"2018|100000001|t|7"}));
}

TEST_F(Account, AReturnToTheLoginScreenEmptiesEveryModelOfThePlayer) {
  connect();
  ZsockBusiness::handleMsg("2001|0|12`340`150`28000`38`22`60`1200`30`逍遥子`pw");
  // This line and those down to the shield message put something into each model checked below,
  // since an untouched model would look emptied anyway.
  ZsockBusiness::handleMsg("1206|0|5");
  ZsockBusiness::handleMsg("2009|0|1`1^1~1~40~3");
  ZMall2Model::getInstance().setGoodNum(16, 3);
  ZTroop2Hero::create(1, 101, 0, 0, 0, 0);
  ZHappyDrawController::getInstance().goldModel.init(2, 50, "");
  // The text without a shield is taken from the screen first, to be compared with the text after
  // the return.
  const std::string noShield = ZHome2View::getInstance().noWarCd->text();
  ZsockBusiness::handleMsg("9004|0|" + std::to_string(Ztime::getNowExpireSecond() + 3600));
  // These two assertions make sure the shield and the badge really were showing; otherwise the
  // checks after the return would prove nothing.
  ASSERT_NE(ZHome2View::getInstance().noWarCd->text(), noShield);
  ASSERT_TRUE(ZHome2View::getInstance().newMsgNumBg->visible());

  ZsockBusiness::handleMsg("2002|0");
  EXPECT_EQ(ZMsg2Model::getInstance().getNewMsgNum(), 0);
  EXPECT_FALSE(ZHome2View::getInstance().newMsgNumBg->visible());
  EXPECT_TRUE(ZQuest2Model::getInstance().myQuestList.empty());
  EXPECT_EQ(ZMall2Model::getInstance().getGoodNum(16), 0);
  EXPECT_TRUE(ZTroop2Hero::pool().empty());
  EXPECT_FALSE(ZHappyDrawController::getInstance().goldModel.hasBoard());
  EXPECT_EQ(me().cash(), 0);
  EXPECT_EQ(me().noWarExpire, 0u) << "the peace shield of the account that left";
  EXPECT_EQ(ZHome2View::getInstance().noWarCd->text(), noShield);
}

TEST_F(Account, EveryLoginResultSendsTheDevicesPushTokenWhereThereIsOne) {
  struct Case {
    const char* what;
    std::optional<std::string> token;
    // The number of token requests expected from two login results in a row.
    int sent;
  };
  const Case cases[] = {
      {"a device with a token", "a1b2c3", 2}, {"the desktop", std::nullopt, 0}, {"an empty token", "", 0}};
  rt::test::MemorySocket& s = connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.app.pushToken = c.token;
    // The rows share one connection, so the requests of the row before are dropped first.
    s.written.clear();
    me().handleLoginResult({"0", "12`340`150`28000`38`22`60`1200`30`逍遥子`pw"});
    // The second result shows that the token goes out at every login result and not just at the
    // first.
    me().handleLoginResult({"0", "12`340`150`28000`38`22`60`1200`30`逍遥子`pw"});
    // With a count of 0 the list is empty, so the text built for a missing or empty token is not
    // compared with anything.
    const std::vector<std::string> expected(c.sent, "2028|" + c.token.value_or(""));
    EXPECT_EQ(requests(s, ZsrvCode::SAVE_PUSH_TOKEN_ID), expected);
  }
}

TEST(AccountPlatform, ThePlatformIdOf0IsSentAs1) {
  for (auto [configured, sent] : {std::pair{0, 1}, {3, 3}, {1, 1}, {10, 10}}) {
    Zconfig::platformId = configured;
    EXPECT_EQ(ZmeModel::getPlatformIdWithoutZero(), sent) << configured;
  }
  // The platform id is static and this test has no fixture to set it back, so it is done by hand.
  Zconfig::platformId = ZconfigGame::platform.uc.id;
}

}  // namespace
