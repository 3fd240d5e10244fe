// The life of the connection: connecting, reconnecting with back-off, the automatic re-login, and the bytes of
// the socket reaching the dispatcher.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>
#include <string>
#include <vector>

#include "ZJoinUc.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZerrCode.h"
#include "config/ZsrvCode.h"
#include "data/Zprototype.h"
#include "me/ZmeModel.h"
#include "runtime/display.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"
#include "user/ZLogin.h"

namespace {

using namespace std::string_literals;

class Session : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        Zprototype::makeRecords("ZserverPrototype",
                                R"([{"id":1,"name":"一区","ip":"127.0.0.1","port":9100,"policy_file_port":843}])"),
        1);
    ZLogin::getInstance().curServerId = 1;
    Zconfig::defaultPwd = "4321";
    Zconfig::testUin = "100000001";
    Zconfig::testSessionId = "t";
  }

  // Presses the first-play button: connects, and the connection stands at once. What the platform login
  // sends on it is forgotten, so that a case sees only what follows.
  rt::test::MemorySocket& connectFirst() {
    ZsockBusiness::connectToServer();
    rt::test::MemorySocket& s = *rt.socket();
    s.acceptConnect();
    s.written.clear();
    return s;
  }

  // A later connection of the same session (as after an I/O error or an activation).
  void reconnect(rt::test::MemorySocket& s) {
    Zsock::getSock().connectSrv();
    s.acceptConnect();
  }

  // Runs the events that the socket posts to the event loop (a failed write reports its error there).
  static void runPostedEvents() { QCoreApplication::processEvents(); }

  rt::test::TestRuntime rt;
};

TEST_F(Session, ConnectsToTheChosenServerAndStartsThePlatformLoginWithoutSendingAnything) {
  ZmeModel::getInstance().nick = "阿飞";  // a nickname from an earlier login does not matter on a first connect
  ZsockBusiness::connectToServer();
  rt::test::MemorySocket& s = *rt.socket();
  EXPECT_EQ(s.host, "127.0.0.1");
  EXPECT_EQ(s.port, 9100);
  EXPECT_EQ(Zsock::port, "9100");
  EXPECT_EQ(Zsock::policyFilePort, "843");
  EXPECT_TRUE(ZsockBusiness::isFirstLogin);
  s.acceptConnect();
  EXPECT_FALSE(ZsockBusiness::isFirstLogin);
  EXPECT_EQ(s.written, "");
}

TEST_F(Session, ConnectingAgainAfterALogoutRegistersNoSecondListener) {
  Zconfig::platformId = ZconfigGame::platform.uc.id;
  ZJoinUc::getInstance().setUcid("uc77");
  ZmeModel::getInstance().nick = "阿飞";
  rt::test::MemorySocket& s = connectFirst();
  Zsock::getSock().close();
  ZsockBusiness::connectToServer();
  s.acceptConnect();
  // One connect handler ran, as for a first connection: a second one would have sent the re-login.
  EXPECT_THAT(s.written, testing::Not(testing::HasSubstr("uc77|4321|3")));
  EXPECT_FALSE(ZsockBusiness::isFirstLogin);
}

struct ReLoginCase {
  const char* what;
  int platformId;
  std::string expectedText;  // the message text of the re-login, without the code; "" for none
};

void PrintTo(const ReLoginCase& c, std::ostream* os) { *os << c.what; }

class ReLogin : public Session, public testing::WithParamInterface<ReLoginCase> {};

TEST_P(ReLogin, SendsThePlatformsAccountFieldsAgain) {
  const ReLoginCase& c = GetParam();
  Zconfig::platformId = c.platformId;
  ZJoinLogin::getInstance().accountName = "zor|vik";
  ZJoinLogin::getInstance().password().setText("p^w~d");
  ZJoinUc::getInstance().setUcid("uc77");
  ZmeModel::getInstance().nick = "阿飞";
  ZLogin::getInstance().view()->setVisible(false);
  rt::test::MemorySocket& s = connectFirst();
  reconnect(s);
  if (c.expectedText.empty()) {
    EXPECT_EQ(s.written, "");
  } else {
    const std::string text = "2023|" + c.expectedText;  // RECONNECT: the login screen is not shown
    EXPECT_EQ(s.written, (text.size() < 10 ? "000" : "00") + std::to_string(text.size()) + text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, ReLogin,
    testing::Values(
        // The own-account platforms send the dialog's account and password without separator characters.
        ReLoginCase{"desktop", 2, "zorvik|pwd|2"}, ReLoginCase{"official app", 4, "zorvik|pwd|4"},
        ReLoginCase{"amazon", 5, "zorvik|pwd|5"},
        // The 91 platform gives no user id in this build, so nothing is sent.
        ReLoginCase{"nd", 1, ""}, ReLoginCase{"uc: user id and the default password", 3, "uc77|4321|3"},
        ReLoginCase{"xiaomi: user id 0 and the default password", 6, "0|4321|6"},
        ReLoginCase{"qihu: the test account", 7, "100000001|t|7"},
        ReLoginCase{"platform 0: the test account, sent as platform 1", 0, "100000001|t|1"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Session, ReLoginOnTheLoginScreenSendsLoginAndRegElsewhereReconnectWithTheSameFields) {
  Zconfig::platformId = ZconfigGame::platform.uc.id;
  ZJoinUc::getInstance().setUcid("uc77");
  ZmeModel::getInstance().nick = "阿飞";
  rt::test::MemorySocket& s = connectFirst();

  ZLogin::getInstance().view()->setVisible(true);
  reconnect(s);
  EXPECT_EQ(s.written, Zsock::makeFrame(ZsrvCode::LOGIN_AND_REG, {"uc77", "4321", "3"}));
  // Sending the login shows the busy overlay until its answer is handled.
  EXPECT_TRUE(ZProcessing::getInstance().dotsRunning());

  s.written.clear();
  ZLogin::getInstance().view()->setVisible(false);
  reconnect(s);
  EXPECT_EQ(s.written, Zsock::makeFrame(ZsrvCode::RECONNECT, {"uc77", "4321", "3"}));
}

TEST_F(Session, WithoutANicknameALaterConnectionSendsNoReLogin) {
  // The platform login starts again instead, as on the first connection; no re-login with the account fields.
  ZmeModel::getInstance().nick.clear();
  ZLogin::getInstance().view()->setVisible(false);
  for (int platformId : {ZconfigGame::platform.uc.id, ZconfigGame::platform.qihu.id}) {
    Zconfig::platformId = platformId;
    ZJoinUc::getInstance().setUcid("uc77");
    rt::test::MemorySocket& s = connectFirst();
    reconnect(s);
    EXPECT_THAT(s.written, testing::Not(testing::HasSubstr("2023|"))) << platformId;
    EXPECT_THAT(s.written, testing::Not(testing::HasSubstr("uc77"))) << platformId;
  }
}

TEST_F(Session, AConnectionThatStandsWithoutANicknameRunsThePlatformLoginAgain) {
  // On a platform without an adapter the platform login is the login request with the test account, so the
  // second run of it can be seen on the wire.
  Zconfig::platformId = ZconfigGame::platform.qihu.id;
  ZmeModel::getInstance().nick.clear();
  rt::test::MemorySocket& s = connectFirst();
  reconnect(s);
  EXPECT_EQ(s.written, Zsock::makeFrame(ZsrvCode::LOGIN_AND_REG, {"100000001", "t", "7"}));
}

TEST_F(Session, ReconnectionWaitsLongerAfterEachFailureUpToThirtySeconds) {
  ZsockBusiness::connectToServer();
  rt::test::MemorySocket& s = *rt.socket();
  const std::vector<int64_t> waits = {250, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000};
  for (int64_t wait : waits) {
    const int before = s.connectCalls;
    s.refuseConnect();
    rt.advance(wait - 1);
    EXPECT_EQ(s.connectCalls, before) << "too early for the wait of " << wait;
    rt.advance(1);
    EXPECT_EQ(s.connectCalls, before + 1) << "no attempt after " << wait;
  }
  EXPECT_TRUE(ZsockBusiness::isFirstLogin);  // failed attempts never count as the first connection

  // A connection that stands sets the wait back to its start.
  s.acceptConnect();
  EXPECT_FALSE(ZsockBusiness::isFirstLogin);
  Zsock::getSock().connectSrv();
  const int before = s.connectCalls;
  s.refuseConnect();
  rt.advance(250);
  EXPECT_EQ(s.connectCalls, before + 1);
}

// How a standing connection ends without the client asking: the server closes it, or it fails (a reset).
struct ConnectionLoss {
  const char* name;
  void (rt::test::MemorySocket::*end)();
};

std::ostream& operator<<(std::ostream& os, const ConnectionLoss& loss) { return os << loss.name; }

class LostConnection : public Session, public testing::WithParamInterface<ConnectionLoss> {};

TEST_P(LostConnection, ComesBackByItselfWithTheBackOffAndTheReLogin) {
  Zconfig::platformId = ZconfigGame::platform.uc.id;
  ZJoinUc::getInstance().setUcid("uc77");
  ZmeModel::getInstance().nick = "阿飞";
  ZLogin::getInstance().view()->setVisible(false);
  rt::test::MemorySocket& s = connectFirst();
  (s.*GetParam().end)();
  runPostedEvents();
  // Nothing is sent in the meantime: the loss alone starts the back-off.
  rt.advance(249);
  EXPECT_EQ(s.connectCalls, 1);
  rt.advance(1);
  EXPECT_EQ(s.connectCalls, 2);
  s.refuseConnect();
  runPostedEvents();
  rt.advance(499);
  EXPECT_EQ(s.connectCalls, 2);
  rt.advance(1);
  EXPECT_EQ(s.connectCalls, 3);
  s.acceptConnect();
  // Only the re-login goes out on the new connection.
  EXPECT_EQ(s.written, Zsock::makeFrame(ZsrvCode::RECONNECT, {"uc77", "4321", "3"}));
  EXPECT_EQ(Zsock::getSock().reconnectDelayMs(), Zsock::FIRST_RECONNECT_DELAY_MS);
}

INSTANTIATE_TEST_SUITE_P(ClosedOrFailed, LostConnection,
                         testing::Values(ConnectionLoss{"ServerClose", &rt::test::MemorySocket::serverClose},
                                         ConnectionLoss{"Reset", &rt::test::MemorySocket::resetConnection}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Session, AReturnToTheLoginScreenCancelsAWaitingReconnection) {
  rt::test::MemorySocket& s = connectFirst();
  s.serverClose();
  runPostedEvents();
  ASSERT_TRUE(Zsock::getSock().reconnectPending());
  ZsockBusiness::handleMsg("2002|0");
  rt.advance(60000);
  EXPECT_EQ(s.connectCalls, 1);
  EXPECT_FALSE(Zsock::getSock().reconnectPending());
}

TEST_F(Session, SeveralErrorsWhileAReconnectionWaitsMakeOneAttempt) {
  ZsockBusiness::connectToServer();
  rt::test::MemorySocket& s = *rt.socket();
  s.refuseConnect();
  Zsock::getSock().send(ZsrvCode::MALL_GET_GOOD_NUM);
  Zsock::getSock().send(ZsrvCode::MALL_GET_GOOD_NUM);
  runPostedEvents();
  rt.advance(250);
  EXPECT_EQ(s.connectCalls, 2);
  rt.advance(60000);
  EXPECT_EQ(s.connectCalls, 2);
}

TEST_F(Session, ServerBytesReachTheDispatcherFrameByFrame) {
  rt::test::MemorySocket& s = connectFirst();
  // Two frames in one data event, the second split over two: each is dispatched once, in order.
  s.inject(
      "00112002|-13001\0"s
      "00111402");
  EXPECT_EQ(ZTips::getInstance().msg(), ZerrCode::getMsg("-13001"));
  s.inject("|-15001\0"s);
  EXPECT_EQ(ZTips::getInstance().msg(), ZerrCode::getMsg("-15001"));
  EXPECT_EQ(Zsock::getSock().bytes.size(), 0u);
}

TEST_F(Session, ANewConnectionStartsWithAnEmptyReceiveBuffer) {
  rt::test::MemorySocket& s = connectFirst();
  s.inject("0013");  // the start of a frame, cut off by the lost connection
  reconnect(s);
  s.inject("00111402|-15001\0"s);
  EXPECT_EQ(ZTips::getInstance().msg(), ZerrCode::getMsg("-15001"));
}

}  // namespace
