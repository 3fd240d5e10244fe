// The login screen: the server chooser, the version label, the first-play button, and the uc login from the
// platform SDK's session to the login request, with the paths on which it does not get through.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZJoinUc.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "data/Zprototype.h"
#include "data/ZserverPrototype.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"
#include "toolkit/toolkit_fixture.h"
#include "user/ZLogin.h"

namespace {

// The platform SDK's stand-in: keeps the login callback for the test to answer.
class FakeSdk : public rt::PlatformSdk {
 public:
  void init(const std::map<std::string, std::string>&) override {}
  // Only records the callback, so a test decides when the platform answers and can look at the
  // state in between. A second login before an answer replaces the first callback.
  void login(std::function<void(bool, const std::string&)> done) override {
    ++logins;
    pending = std::move(done);
  }
  void showToolbar(double x, double y) override { toolbars.push_back({x, y}); }
  void pay(const std::map<std::string, std::string>&) override {}

  /// Answers the pending login.
  void answer(bool ok, const std::string& sid) {
    ASSERT_TRUE(pending) << "no platform login is waiting";
    // pending is emptied before the callback runs, so a login started from inside the callback is
    // kept, and answering twice fails the assertion above.
    auto done = std::exchange(pending, {});
    done(ok, sid);
  }

  int logins = 0;
  std::function<void(bool, const std::string&)> pending;
  std::vector<rt::Point> toolbars;
};

// The & is deliberate: left unencoded it would end the sid parameter, so it has to appear as %26
// in the address.
const char* const kSid = "uc-SESSION&7";
// The web endpoint's address for kSid on the server row of kServers with id 3.
const char* const kUcidUrl = "http://10.0.0.3:8080/php_uc/test.php?sid=uc-SESSION%267&game_type=2&uc_flag=2";

// Each row has its own address and port, so a test can tell from the socket which server was
// chosen.
const char* const kServers = R"([
  {"id": 1, "name": "一区", "ip": "10.0.0.1", "port": 9101, "policy_file_port": 843},
  {"id": 2, "name": "二区", "ip": "10.0.0.2", "port": 9102, "policy_file_port": 843},
  {"id": 3, "name": "三区", "ip": "10.0.0.3", "port": 9103, "policy_file_port": 843}])";

class Login : public ToolkitTest {
 protected:
  // These settings are static and some tests change them, so each test gets them set afresh after
  // the base fixture is ready.
  void SetUp() override {
    ToolkitTest::SetUp();
    Zconfig::platformId = ZconfigGame::platform.uc.id;
    Zconfig::osId = Zconfig::osList.android91;
    Zconfig::gameType = Zconfig::gameList.zandor;
    ZconfigGame::platform.uc.debug = false;
    Zconfig::defaultPwd = "4321";
    Zconfig::gameWebPort = 8080;
    rt.app.sdk = &sdk;
    rt.app.versionLabel = "2.3.1";
  }

  void TearDown() override {
    // The flag is static and outlives the test. It is set again so that the next test's connection
    // starts the platform login.
    ZsockBusiness::isFirstLogin = true;
    ToolkitTest::TearDown();
  }

  // Fills the server table, then makes the screen the way the end of the loading does.
  void openScreen(const char* servers = kServers) {
    // Zero has to pass, because one test opens the screen with an empty table.
    ASSERT_GE(Zprototype::makeRecords("ZserverPrototype", servers), 0);
    enableClickSound();
    ASSERT_TRUE(login().view()->visible());
  }

  static ZLogin& login() { return ZLogin::getInstance(); }
  static rt::DisplayObject& part(const std::string& name) {
    return rt::child<rt::DisplayObject>(*login().view(), name);
  }
  static std::string serverName() { return rt::child<rt::TextField>(*login().view(), "serverName").text(); }
  // A button counts as enabled only if it takes the mouse and also carries no filter, the grey
  // look being a filter. Expecting false is therefore met by either sign alone.
  static bool enabled(const std::string& name) { return part(name).mouseEnabled && part(name).filters().empty(); }

  // First play, and the connection stands: the uc login starts.
  rt::test::MemorySocket& playAndConnect() {
    tap(*login().btnFirstPlay);
    // Fetched only after the tap, since there is no socket until a connection has been asked for.
    rt::test::MemorySocket* s = rt.socket();
    EXPECT_NE(s, nullptr);
    s->acceptConnect();
    return *s;
  }

  // The SDK gives kSid, and the web endpoint answers with body (or fails when body is empty).
  void answerUcLogin(rt::test::MemorySocket& s, std::optional<std::string> body) {
    (void)s;
    // The SDK's answer triggers the web request at once, so the request is already waiting when
    // the HTTP answer is filed and delivered below.
    sdk.answer(true, kSid);
    if (body) rt.http.answers[kUcidUrl] = rt::HttpResult{.ok = true, .status = 200, .body = *body, .error = {}};
    // Exactly one delivery: a login must make one web request, neither none nor several.
    ASSERT_EQ(rt.http.deliver(), 1);
  }

  // The expected request is built with the game's own makeFrame(), so the tests pin the fields and
  // their order rather than the framing. The second field is the default password from SetUp().
  static std::string loginFrame(const std::string& ucid) {
    return Zsock::makeFrame(ZsrvCode::LOGIN_AND_REG, {ucid, "4321", "3"});
  }

  FakeSdk sdk;
};

TEST_F(Login, OpensOnTheLastServerAndPagesDownToTheFirst) {
  openScreen();
  EXPECT_EQ(login().curServerId, 3);
  EXPECT_EQ(serverName(), "三区");
  EXPECT_TRUE(enabled("leftBtn"));
  // The screen starts on the last row, so there is nothing further to the right.
  EXPECT_FALSE(enabled("rightBtn"));

  tap(part("leftBtn"));
  EXPECT_EQ(serverName(), "二区");
  EXPECT_TRUE(enabled("leftBtn"));
  EXPECT_TRUE(enabled("rightBtn"));
  tap(part("leftBtn"));
  EXPECT_EQ(login().curServerId, 1);
  EXPECT_EQ(serverName(), "一区");
  EXPECT_FALSE(enabled("leftBtn"));
  // Each accepted tap gives one sound: paging 3, 2, 1 makes two. The tap on the greyed button
  // below must leave it at two, and the step back to server 2 makes three.
  EXPECT_EQ(clickSounds(), 2);

  // The greyed button takes no press: no sound, no change.
  tap(part("leftBtn"));
  EXPECT_EQ(login().curServerId, 1);
  EXPECT_EQ(clickSounds(), 2);

  tap(part("rightBtn"));
  EXPECT_EQ(login().curServerId, 2);
  EXPECT_EQ(clickSounds(), 3);
}

TEST_F(Login, OneServerGreysBothPageButtons) {
  openScreen(R"([{"id": 1, "name": "听风一区", "ip": "10.0.0.1", "port": 9101, "policy_file_port": 843}])");
  EXPECT_EQ(login().curServerId, 1);
  EXPECT_EQ(serverName(), "听风一区");
  EXPECT_FALSE(enabled("leftBtn"));
  EXPECT_FALSE(enabled("rightBtn"));
}

TEST_F(Login, WithoutServersTheScreenSaysSoAndFirstPlayConnectsNowhere) {
  openScreen("[]");
  EXPECT_EQ(serverName(), ZLogin::NO_SERVER);
  EXPECT_FALSE(enabled("leftBtn"));
  EXPECT_FALSE(enabled("rightBtn"));
  tap(*login().btnFirstPlay);
  // A null socket shows that no connection was even attempted.
  EXPECT_EQ(rt.socket(), nullptr);
  EXPECT_EQ(ZTips::getInstance().msg(), ZLogin::NO_SERVER);
  // The button stays usable because no login began whose answer could give it back.
  EXPECT_TRUE(enabled("btnFirstPlay"));
}

TEST_F(Login, ShowsTheVersionLabelAndTheScreenOnTopOfTheRootContainer) {
  openScreen();
  auto& label = rt::child<rt::TextField>(*login().view(), "versionLabel");
  EXPECT_EQ(label.text(), "版本号：2.3.1");
  // A label that took the mouse could intercept presses meant for what lies beneath it.
  EXPECT_FALSE(label.mouseEnabled);
  const auto& root = Zconfig::gameStage();
  // The last child is drawn on top, hence the index numChildren() - 1.
  EXPECT_EQ(root->getChildAt(root->numChildren() - 1), login().view().get());

  login().hide();
  EXPECT_FALSE(login().view()->visible());
  login().show();
  EXPECT_TRUE(login().view()->visible());
}

TEST_F(Login, FirstPlayGreysTheButtonAndConnectsToTheChosenServerOnce) {
  openScreen();
  tap(part("leftBtn"));  // server 2
  tap(*login().btnFirstPlay);
  EXPECT_FALSE(enabled("btnFirstPlay"));
  // One sound for the page button and one for first play.
  EXPECT_EQ(clickSounds(), 2);
  ASSERT_NE(rt.socket(), nullptr);
  EXPECT_EQ(rt.socket()->host, "10.0.0.2");
  EXPECT_EQ(rt.socket()->port, 9102);

  // Greyed, the button takes neither a tap nor a click sent to it directly.
  tap(*login().btnFirstPlay);
  rt::Event click(rt::ev::Click, true);
  // An event dispatched directly does not pass through the mouse handling that greying switches
  // off, so the connect count of 1 shows that the button itself refuses it.
  login().btnFirstPlay->dispatchEvent(click);
  EXPECT_EQ(rt.socket()->connectCalls, 1);
  EXPECT_EQ(clickSounds(), 2);
}

TEST_F(Login, UcLoginAsksTheWebEndpointForTheUserIdAndLogsInWithIt) {
  openScreen();
  auto& s = playAndConnect();
  EXPECT_EQ(sdk.logins, 1);
  EXPECT_EQ(s.written, "");  // nothing before the platform has answered

  sdk.answer(true, kSid);
  // The request is compared whole, so it also proves that the session was encoded and that only
  // one request went out.
  ASSERT_EQ(rt.http.requested, std::vector<std::string>{kUcidUrl});
  EXPECT_EQ(s.written, "");
  rt.http.answers[kUcidUrl] = {.ok = true, .status = 200, .body = R"({"data": {"ucid": "800777001"}})", .error = {}};
  rt.http.deliver();

  EXPECT_EQ(s.written, loginFrame("800777001"));
  EXPECT_EQ(ZJoinUc::getInstance().getUcid(), "800777001");
  // The progress dots keep running after the request is written, because the login itself is still
  // unanswered.
  EXPECT_TRUE(ZProcessing::getInstance().dotsRunning());
  // The toolbar is asked for exactly once, at the origin.
  EXPECT_EQ(sdk.toolbars, (std::vector<rt::Point>{{0, 0}}));
  // The button waits for the login answer.
  EXPECT_FALSE(enabled("btnFirstPlay"));
}

// One web answer and the user id expected as the first field of the login request.
struct AnswerCase {
  const char* what;
  const char* body;
  const char* firstField;
};

TEST_F(Login, EveryAnswerWithADataObjectLogsInWithItsUserIdOrAnEmptyOne) {
  // The order matters: the case that yields 800777002 comes before the one with a null id, so the
  // check after the loop can show that the later answer did not erase the stored id.
  const AnswerCase cases[] = {
      {"no ucid", R"({"data": {}})", ""},
      {"an empty ucid", R"({"data": {"ucid": ""}})", ""},
      {"a ucid written as a number", R"({"data": {"ucid": 800777002, "x": [1]}, "status": 1})", "800777002"},
      {"a ucid of another kind", R"({"data": {"ucid": null}})", ""},
  };
  openScreen();
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& s = playAndConnect();
    // Drops what the previous round wrote, so the comparison sees this round's request alone.
    s.written.clear();
    answerUcLogin(s, std::string(c.body));
    EXPECT_EQ(s.written, loginFrame(c.firstField));
    Zcommon::setSimBtnEnable(*login().btnFirstPlay);  // as an accepted login answer does
  }
  // An answer without a user id keeps the one an earlier answer gave.
  EXPECT_EQ(ZJoinUc::getInstance().getUcid(), "800777002");
}

// One way for the login to fail after the connection stands: run plays the platform's and the web
// endpoint's part, and toast is the message the player must see.
struct FailureCase {
  const char* what;
  std::function<void(rt::test::MemorySocket&)> run;
  const char* toast;
};

TEST_F(Login, ALoginThatDoesNotGetThroughSaysSoAndGivesTheButtonBack) {
  // The cases follow the login's path: the platform's answer, the web request, then the content of
  // its answer. In the last one the id 800\|1\|2 would turn the request's three fields into five,
  // so it is refused as a bad answer.
  const FailureCase cases[] = {
      {"the platform login is cancelled", [this](auto&) { sdk.answer(false, ""); }, ZJoinUc::UC_LOGIN_CANCELLED},
      {"the platform gives no session", [this](auto&) { sdk.answer(true, ""); }, ZJoinUc::UC_LOGIN_CANCELLED},
      {"the web request fails",
       [this](auto&) {
         sdk.answer(true, kSid);
         // The failure's text quotes the address; it must not reach the screen.
         rt.http.answers[kUcidUrl] = {.ok = false, .status = 500, .body = {}, .error = std::string("500 ") + kUcidUrl};
         rt.http.deliver();
       },
       ZJoinUc::UC_WEB_FAILED},
      {"the answer is no JSON", [this](auto& s) { answerUcLogin(s, std::string("<html>ucid</html>")); },
       ZJoinUc::UC_BAD_ANSWER},
      {"the answer has no data object", [this](auto& s) { answerUcLogin(s, std::string(R"({"ucid": "1"})")); },
       ZJoinUc::UC_BAD_ANSWER},
      {"data is no object", [this](auto& s) { answerUcLogin(s, std::string(R"({"data": "800"})")); },
       ZJoinUc::UC_BAD_ANSWER},
      {"the user id would add fields to the request",
       [this](auto& s) { answerUcLogin(s, std::string(R"({"data": {"ucid": "800|1|2"}})")); }, ZJoinUc::UC_BAD_ANSWER},
  };
  openScreen();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Neighbouring cases expect the same text, so without this reset the previous case's message
    // could pass for the current one.
    ZTips::getInstance().setMsg("");
    auto& s = playAndConnect();
    s.written.clear();
    c.run(s);
    EXPECT_EQ(s.written, "") << "a login request went out";
    EXPECT_EQ(ZTips::getInstance().msg(), c.toast);
    EXPECT_TRUE(ZTips::getInstance().view().visible());
    // The next round depends on this too, because it taps the same button to start its login.
    EXPECT_TRUE(enabled("btnFirstPlay"));
    EXPECT_EQ(ZJoinUc::getInstance().getUcid(), "");
  }
}

TEST_F(Login, TheAnswersOfAnEarlierLoginAreIgnoredOnceALaterOneHasBegun) {
  openScreen();
  auto& s = playAndConnect();
  sdk.answer(true, kSid);  // the web request of the first login is under way
  // The connection is lost and made again before the first login got through: the platform login starts again.
  ZsockBusiness::isFirstLogin = true;
  Zsock::getSock().connectSrv();
  s.acceptConnect();
  ASSERT_EQ(sdk.logins, 2);
  rt.http.answers[kUcidUrl] = {.ok = true, .status = 200, .body = R"({"data": {"ucid": "800777001"}})", .error = {}};
  // This answer is well formed but belongs to the first login, so it must not cause a request.
  rt.http.deliver();
  EXPECT_EQ(s.written, "");
  // The second login asks for the same address and gets the same filed answer as the first. The
  // only difference is which login asked, and this time the request goes out.
  sdk.answer(true, kSid);
  rt.http.deliver();
  EXPECT_EQ(s.written, loginFrame("800777001"));
}

TEST_F(Login, WithoutAnSdkTheUcLoginFailsAtOnce) {
  openScreen();
  // Removed only after the screen is open, so the login finds no SDK when the connection is
  // accepted. No callback will ever come, so the failure has to be reported inside
  // playAndConnect().
  rt.app.sdk = nullptr;
  auto& s = playAndConnect();
  EXPECT_EQ(s.written, "");
  EXPECT_EQ(ZTips::getInstance().msg(), ZJoinUc::UC_LOGIN_CANCELLED);
  EXPECT_TRUE(enabled("btnFirstPlay"));
}

TEST_F(Login, APlatformWithoutAnAdapterLogsInWithTheTestAccountAtOnce) {
  Zconfig::testUin = "100000001";
  Zconfig::testSessionId = "t";
  openScreen();
  // Platform id 0 is sent as 1 in the third field, while the other id is sent unchanged.
  for (int platformId : {ZconfigGame::platform.qihu.id, 0}) {
    Zconfig::platformId = platformId;
    auto& s = playAndConnect();
    // An SDK is installed here, yet it must not be asked, since neither platform has an adapter
    // that uses it.
    EXPECT_EQ(sdk.logins, 0);
    EXPECT_EQ(s.written, Zsock::makeFrame(ZsrvCode::LOGIN_AND_REG,
                                          {"100000001", "t", std::to_string(platformId == 0 ? 1 : platformId)}));
    s.written.clear();
    // The first round left the button greyed, and the next one has to be able to tap it.
    Zcommon::setSimBtnEnable(*login().btnFirstPlay);
  }
}

// An empty url means that no address may be built from the host.
struct UrlCase {
  int osId;
  bool debug;
  const char* host;
  std::optional<std::string> url;
};

// Runs without the fixture, so it sets each static setting it relies on itself.
TEST(LoginUrl, TheEndpointAddressCarriesTheEncodedSessionTheGameTypeAndTheFlagOfTheSystem) {
  Zconfig::gameWebPort = 80;
  Zconfig::gameType = Zconfig::gameList.zandor;
  const int android = Zconfig::osList.android91, ios = Zconfig::osList.ios91;
  // The session a+b= becomes a%2Bb%3D. A bare + would be read as a space in a query, and the =
  // could be taken for a separator.
  const std::string q = "/php_uc/test.php?sid=a%2Bb%3D&game_type=2&uc_flag=";
  // The flag depends on both system and debug: android91 gives 2, or 1 with debug; ios91 gives 4,
  // or 3 with debug. An IPv6 host is put in brackets so that its colons are not read as the start
  // of a port, while a host that already carries a port is refused.
  const UrlCase cases[] = {
      {android, false, "game.example.cn", "http://game.example.cn:80" + q + "2"},
      {android, true, "10.1.2.3", "http://10.1.2.3:80" + q + "1"},
      {ios, false, "10.1.2.3", "http://10.1.2.3:80" + q + "4"},
      {ios, true, "10.1.2.3", "http://10.1.2.3:80" + q + "3"},
      {android, false, "::1", "http://[::1]:80" + q + "2"},
      // A host that would end the host part early, or is none at all, gives no address.
      {android, false, "evil.example/x?sid=", std::nullopt},
      {android, false, "user@10.0.0.1", std::nullopt},
      {android, false, "10.0.0.1:81", std::nullopt},
      {android, false, "", std::nullopt},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.host);
    Zconfig::osId = c.osId;
    ZconfigGame::platform.uc.debug = c.debug;
    EXPECT_EQ(ZJoinUc::ucidRequestUrl(c.host, "a+b="), c.url);
  }
  // Static settings outlive the test, so the values that the last case left behind are put back.
  ZconfigGame::platform.uc.debug = false;
  Zconfig::osId = android;
}

}  // namespace
