// The start of the client: stage and splash, the network check with its dialog, the start-up steps, the page
// bridge, and the activation rules.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZAlert/ZAlertNPC.h"
#include "ZJoinUc.h"
#include "ZSettings2/ZSettings2Model.h"
#include "Zgame.h"
#include "Zmain.h"
#include "common/ZArtwork.h"
#include "common/Zhtml.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/pictures.h"
#include "support/test_runtime.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kReach = "http://reach.test/";
constexpr const char* kCdn = "http://cdn.test/assets2/";
constexpr const char* kWords = "http://words.test/game_center/dirty_word_list.json";

// A hosting page that answers its readiness function from a script of answers and records every call.
class FakePage : public rt::PageBridge {
 public:
  std::vector<std::string> readyAnswers;  // one per probe; "true" once they run out
  std::vector<std::string> calls;         // "fn(arg,arg)" and "expose:name"
  std::map<std::string, std::function<std::string(const std::vector<std::string>&)>> exposed;

  // Each call is logged before its answer is chosen, so the log keeps the order in which the
  // client spoke to the page. Only chkJsReady takes from the script; other functions get an empty
  // answer.
  std::string call(const std::string& fn, const std::vector<std::string>& args) override {
    std::string c = fn + "(";
    for (size_t i = 0; i < args.size(); ++i) c += (i ? "," : "") + args[i];
    calls.push_back(c + ")");
    if (fn != "chkJsReady") return {};
    // The counter stays put once the script is used up, so probes counts scripted answers and not
    // calls. With five answers, a sixth probe returns "true" and leaves it at 5.
    if (probes >= readyAnswers.size()) return "true";
    return readyAnswers[probes++];
  }
  // The function is kept as well as logged, so a test can call it in the page's place.
  void expose(const std::string& name, std::function<std::string(const std::vector<std::string>&)> fn) override {
    calls.push_back("expose:" + name);
    exposed[name] = std::move(fn);
  }
  size_t probes = 0;
};

// Keeps the parameters of init() and does nothing for the rest; the callback given to login() is
// not run, so no login completes through it.
class RecordingSdk : public rt::PlatformSdk {
 public:
  std::vector<std::map<std::string, std::string>> inits;
  void init(const std::map<std::string, std::string>& params) override { inits.push_back(params); }
  void login(std::function<void(bool, const std::string&)>) override {}
  void showToolbar(double, double) override {}
  void pay(const std::map<std::string, std::string>&) override {}
};

class StartupTest : public ::testing::Test {
 protected:
  // The settings are static and outlive a case, so they are assigned again here, before launch()
  // can read them. Both the test and the release prefix are kCdn, so the choice between them does
  // not change the expected addresses.
  StartupTest() {
    Zconfig::platformId = ZconfigGame::platform.uc.id;
    Zconfig::osId = Zconfig::osList.android91;
    Zconfig::gameType = Zconfig::gameList.zandor;
    Zconfig::reachabilityURL = kReach;
    Zconfig::dirtyWordListURL = kWords;
    Zconfig::cdnPrefixListSetting[2] = {.test = {kCdn}, .release = {kCdn}};
    Zconfig::resetCdnPrefixListForNewSwitches();
    rt.app.sdk = &sdk;
  }

  // The new Zmain is built before one already held is released, so a test that launches repeatedly
  // calls zmain.reset() between rounds.
  void launch() { zmain = std::make_unique<Zmain>(rt.stage); }

  // Stores the reply, then delivers the requests pending at that moment. One made from inside a
  // callback waits for the next delivery, and the stored reply stays in force until it is
  // overwritten.
  void answerReach(bool ok) {
    rt.http.answers[kReach] = rt::HttpResult{.ok = ok, .status = ok ? 200 : 503, .body = {}, .error = {}};
    rt.http.deliver();
  }

  int reachRequests() const { return int(std::count(rt.http.requested.begin(), rt.http.requested.end(), kReach)); }

  // Checks the parent as well as the visible flag, because a view taken off the stage may still be
  // flagged visible.
  bool dialogShown() {
    auto& view = ZAlertNPC::getInstance().view();
    return view.parent() == Zconfig::gameStage().get() && view.visible();
  }

  // A finger on the dialog's button.
  void pressRetry() {
    // Sends a press and release through the stage at the button's centre instead of calling a
    // handler, so hit testing is covered too. A button at x 100 and 80 wide is pressed at x 140.
    auto& btn = rt::child<rt::DisplayObject>(ZAlertNPC::getInstance().view(), "btnOk");
    const rt::Rect b = btn.getBounds(nullptr);
    rt.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    rt.stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  }

  // The filled table list stands as the sign that the start-up steps ran. The list is static, so
  // this means something only if it was empty when the case began.
  bool started() const { return Zconfig::STATIC_CACHE_LIST.size() == 20; }

  rt::DisplayObject* splash() const { return rt.stage.getChildByName("splash"); }

  // Members are destroyed in reverse order: zmain goes first, then sdk, and the runtime whose
  // stage Zmain was given goes last.
  rt::test::TestRuntime rt;
  RecordingSdk sdk;
  std::unique_ptr<Zmain> zmain;
};

TEST_F(StartupTest, LaunchPutsTheRootContainerOnTheStageAndChecksTheNetworkAtOnce) {
  launch();
  EXPECT_EQ(Zconfig::realStage, &rt.stage);
  EXPECT_FALSE(rt.stage.showDefaultContextMenu);
  EXPECT_EQ(Zconfig::gameStage()->parent(), &rt.stage);
  EXPECT_EQ(reachRequests(), 1);
  // The request is still queued in the in-memory HTTP, so without a delivery there is no result to
  // start on.
  EXPECT_FALSE(started());
}

TEST_F(StartupTest, ReachableNetworkStartsTheGameWithoutTheDialog) {
  launch();
  answerReach(true);
  EXPECT_TRUE(started());
  EXPECT_FALSE(dialogShown());
  // The monitor stopped at its first report: no further polls.
  rt.advance(60000);
  // Answers whatever was queued during the minute, so a poll that waits for an earlier reply would
  // show in the count too.
  rt.http.deliver();
  EXPECT_EQ(reachRequests(), 1);
}

TEST_F(StartupTest, UnreachableNetworkShowsTheDialogUntilItsButtonFindsTheNetwork) {
  launch();
  answerReach(false);
  EXPECT_TRUE(dialogShown());
  EXPECT_FALSE(started());
  rt.advance(60000);
  rt.http.deliver();
  EXPECT_EQ(reachRequests(), 1) << "nothing checks again until the button is pressed";

  auto& view = ZAlertNPC::getInstance().view();
  // Centred on a 640 x 960 stage: a dialog 400 wide would stand at x 120.
  EXPECT_DOUBLE_EQ(view.x(), (640 - view.width()) / 2);
  EXPECT_DOUBLE_EQ(view.y(), (960 - view.height()) / 2);

  pressRetry();
  // The press alone sends the request; its result comes with the next answerReach().
  EXPECT_EQ(reachRequests(), 2);
  answerReach(false);
  EXPECT_TRUE(dialogShown());
  EXPECT_FALSE(started());

  pressRetry();
  answerReach(true);
  EXPECT_TRUE(started());
  EXPECT_FALSE(dialogShown()) << "the dialog is taken away once the network is found";
  EXPECT_EQ(reachRequests(), 3);
}

TEST_F(StartupTest, TheStartUpRunsOnceWhateverTheChecksReport) {
  // Turns the page bridge on, so that a repeated start-up would leave traces in the callback list
  // as well as in the SDK record.
  rt.app.startParams["f2s_on"] = "1";
  FakePage page;
  rt.app.pageBridge = &page;
  launch();
  answerReach(true);
  ASSERT_TRUE(started());
  // Another reachable report (a check started again) finds the start-up made.
  ZAlertNPC::getInstance().onNetworkChange();
  answerReach(true);
  EXPECT_EQ(Zhtml::callbackFuncList.size(), 2u);
  EXPECT_EQ(sdk.inits.size(), 1u);
  EXPECT_EQ(Zconfig::STATIC_CACHE_LIST.size(), 20u);
}

TEST_F(StartupTest, SplashShowsFromItsLoadForThreeSecondsOnSystemTwo) {
  rt.fetcher.files["Default.png"] = ztest::pngBytes(320, 480, 0xFF00008B);
  launch();
  EXPECT_THAT(rt.fetcher.requested, ::testing::Contains("Default.png"));
  EXPECT_EQ(splash(), nullptr) << "nothing shows before the picture has loaded";

  rt.advance(1000);  // the picture takes a while; the three seconds count from its arrival
  rt.fetcher.deliver();
  ASSERT_NE(splash(), nullptr);
  // A higher child index is drawn later, so the splash covers the game container.
  EXPECT_GT(rt.stage.getChildIndex(splash()), rt.stage.getChildIndex(Zconfig::gameStage().get()));
  // The picture is 320 x 480, so these sizes show that it is scaled by two to fill the stage.
  EXPECT_DOUBLE_EQ(splash()->width(), 640);
  EXPECT_DOUBLE_EQ(splash()->height(), 960);

  // The network check goes on under the splash, and the dialog's button stays live through it.
  answerReach(false);
  EXPECT_TRUE(dialogShown());
  // The splash lies over the button here, so a second request proves that it lets the pointer
  // through.
  pressRetry();
  EXPECT_EQ(reachRequests(), 2);

  // This reaches 3999 ms after launch and 2999 ms after the picture arrived; a count from the
  // launch would have removed the splash already.
  rt.advance(2999);
  EXPECT_NE(splash(), nullptr);
  rt.advance(1);
  EXPECT_EQ(splash(), nullptr);
}

TEST_F(StartupTest, NoSplashOnSystemOneNorWhenThePictureFails) {
  struct Case {
    int osId;
    bool pictureShipped;
    bool requested;
  };
  // The two rounds fail for different reasons: on system 1 the picture exists but is not asked
  // for, on system 2 it is asked for and the fetch fails.
  for (const Case c : {Case{1, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.osId);
    rt.fetcher.requested.clear();
    rt.fetcher.files.clear();
    if (c.pictureShipped) rt.fetcher.files["Default.png"] = ztest::pngBytes(64, 96, 0xFF00008B);
    Zconfig::osId = c.osId;
    launch();
    rt.fetcher.deliver();
    // The bool compares as 0 or 1, so true demands exactly one request, not merely some.
    EXPECT_EQ(std::count(rt.fetcher.requested.begin(), rt.fetcher.requested.end(), "Default.png"), c.requested);
    EXPECT_EQ(splash(), nullptr);
    zmain.reset();
  }
}

TEST_F(StartupTest, TableListHoldsTwentyTablesWithThePlatformsServerAndOrderLists) {
  struct Case {
    int platformId;
    const char* serverList;
    const char* orderList;
  };
  const auto& p = ZconfigGame::platform;
  for (const Case c : {Case{p.uc.id, "serverPrototype_uc_x.json", "orderPrototype.json"},
                       Case{p.desktop.id, "serverPrototype_desktop.json", "orderPrototype.json"},
                       Case{p.official_app.id, "serverPrototype_appstore.json", "orderPrototype_appstore.json"},
                       Case{p.xiaomi.id, "serverPrototype_xiaomi_x.json", "orderPrototype.json"},
                       Case{p.nd.id, "serverPrototype_nd_x.json", "orderPrototype.json"},
                       Case{p.qihu.id, "serverPrototype_nd_x.json", "orderPrototype.json"}}) {
    SCOPED_TRACE(c.platformId);
    Zconfig::platformId = c.platformId;
    // Called directly, without a launch, and once a round: the size of 20 also shows that the list
    // is rebuilt, since appending would give 40 in the second round.
    Zgame::initPrototype();
    const auto& list = Zconfig::STATIC_CACHE_LIST;
    ASSERT_EQ(list.size(), 20u);
    std::map<std::string, std::string> byClass;
    for (const auto& e : list) byClass[e.className] = e.url;
    // Duplicate classes would collapse into one key and make the map smaller than the list. This
    // has to come before the lookups below, because operator[] adds a missing key.
    EXPECT_EQ(byClass.size(), 20u) << "every class once";
    EXPECT_EQ(byClass["ZconfigForClient"], std::string(kCdn) + "prototype/configForClient.json");
    EXPECT_EQ(byClass["ZactivityTypePrototype"], std::string(kCdn) + "prototype/activityTypePrototype.json");
    EXPECT_EQ(byClass["ZserverPrototype"], std::string(kCdn) + "prototype/" + c.serverList);
    EXPECT_EQ(byClass["ZorderPrototype"], std::string(kCdn) + "prototype/" + c.orderList);
    // The word list has its own full address and takes no CDN prefix.
    EXPECT_EQ(byClass["ZdirtyWordListPrototype"], kWords);
    // These fifteen and the five looked up above make up the twenty. count() is used because it
    // does not insert a name that is missing.
    for (const char* name :
         {"ZbattlePrototype", "ZchapterPrototype", "ZtaskPrototype", "ZskillPrototype", "ZheroPrototype",
          "ZgoodPrototype", "ZitemPrototype", "ZgatePrototype", "ZgateTaskPrototype", "ZgateChapterPrototype",
          "ZrestraintSkillPrototype", "ZannouncementPrototype", "ZaltheticRewardPrototype", "ZrankTypePrototype",
          "ZcardListPrototype"})
      EXPECT_EQ(byClass.count(name), 1u) << name;
  }
}

TEST_F(StartupTest, UcAdapterInitialisesTheSdkWithTheChosenParameterSet) {
  // The two sets differ in game, cp, server id and server name, so a value taken from the wrong
  // set shows up. The channel is the same in both and is not compared.
  Zconfig::ucRealParams = {.gameId = 11, .cpId = 22, .serverId = 33, .serverName = "real", .channelId = 2, .key = {}};
  Zconfig::ucDebugParams = {.gameId = 1, .cpId = 2, .serverId = 3, .serverName = "debug", .channelId = 2, .key = {}};
  ZconfigGame::platform.uc.debug = true;
  launch();
  answerReach(true);
  ASSERT_EQ(sdk.inits.size(), 1u);
  const auto& params = sdk.inits[0];
  EXPECT_EQ(params.at("debug"), "true");
  EXPECT_EQ(params.at("gameId"), "1");
  EXPECT_EQ(params.at("cpId"), "2");
  EXPECT_EQ(params.at("serverId"), "3");
  EXPECT_EQ(params.at("serverName"), "debug");
  EXPECT_EQ(params.count("key"), 0u) << "the SDK key is never handed out with the start values";
}

// One start-up a process: each case runs as its own test.
struct BridgeCase {
  const char* value;  // null: the start parameter is absent
  bool opens;
};

class PageBridgeStart : public StartupTest, public ::testing::WithParamInterface<BridgeCase> {};

// The value is tested for being empty, not for its meaning: "0" opens the bridge here, although as
// a readiness answer "0" means no.
TEST_P(PageBridgeStart, OpensOnlyForANonEmptyStartParameter) {
  if (GetParam().value) rt.app.startParams["f2s_on"] = GetParam().value;
  FakePage page;
  rt.app.pageBridge = &page;
  launch();
  answerReach(true);
  ASSERT_TRUE(started());
  if (GetParam().opens) {
    // The order matters: the page is probed first, then both functions are offered, and pageReady
    // comes last, when the page can already call them.
    EXPECT_THAT(page.calls, ElementsAre("chkJsReady()", "expose:s2f", "expose:f2s", "pageReady(null)"));
  } else {
    EXPECT_THAT(page.calls, IsEmpty());
    EXPECT_THAT(Zhtml::callbackFuncList, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(StartParameter, PageBridgeStart,
                         ::testing::Values(BridgeCase{nullptr, false}, BridgeCase{"", false}, BridgeCase{"1", true},
                                           BridgeCase{"0", true}),
                         [](const ::testing::TestParamInfo<BridgeCase>& info) -> std::string {
                           // Test names may hold only letters, digits and underscores, so the
                           // absent and the empty value get words of their own; "1" becomes
                           // Value_1.
                           if (!info.param.value) return "Absent";
                           return *info.param.value ? std::string("Value_") + info.param.value : "Empty";
                         });

TEST_F(StartupTest, PageBridgeProbesEveryHalfSecondUntilThePageIsReady) {
  rt.app.startParams["f2s_on"] = "true";
  FakePage page;
  // Five ways of not being ready. The first probe comes with the start-up, the second at 500 ms,
  // the fifth at 2000 ms, and the sixth at 2500 ms gets "true".
  page.readyAnswers = {"false", "0", "", "abc", " 0.0 "};
  rt.app.pageBridge = &page;
  launch();
  answerReach(true);
  EXPECT_EQ(page.probes, 1u);
  EXPECT_THAT(page.exposed, IsEmpty());
  rt.advance(499);
  EXPECT_EQ(page.probes, 1u);
  rt.advance(1);
  EXPECT_EQ(page.probes, 2u);
  rt.advance(1500);
  EXPECT_EQ(page.probes, 5u);
  EXPECT_THAT(page.exposed, IsEmpty()) << "nothing is offered to a page that is not ready";
  rt.advance(500);
  EXPECT_EQ(page.probes, 5u) << "the sixth probe ran out of scripted answers and found the page ready";
  ASSERT_EQ(page.exposed.size(), 2u);
  EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "pageReady(null)"), 1);
  // Ready: no more probes.
  const auto calls = page.calls.size();
  rt.advance(5000);
  EXPECT_EQ(page.calls.size(), calls);

  // The page's requests go out through the one socket; a code that is no number sends nothing.
  Zsock::getSock().connectSrv();
  ASSERT_NE(rt.socket(), nullptr);
  // The in-memory socket refuses writes until its connect is accepted, so without this nothing
  // would be recorded even for a good code.
  rt.socket()->acceptConnect();
  page.exposed["f2s"]({"abc", "1"});
  page.exposed["f2s"]({});
  EXPECT_EQ(rt.socket()->written, "");
  page.exposed["f2s"]({"2003", "1", "3"});
  // The first four digits are the length of the text after them: "2003|1|3" has 8 characters.
  EXPECT_EQ(rt.socket()->written, "00082003|1|3");
}

TEST(ZhtmlReadyAnswer, ReadsTheAnswerAsANumber) {
  // Spaces around a number, a sign, a fraction and an exponent are accepted; what counts is that
  // the value is not zero. "true" is taken as a word.
  for (const char* yes : {"true", "1", "2", " 1 ", "-1", "0.5", "1e3"}) EXPECT_TRUE(Zhtml::isReadyAnswer(yes)) << yes;
  for (const char* no : {"false", "0", "", "  ", "abc", "1abc", "null", "NaN", "0.0"})
    EXPECT_FALSE(Zhtml::isReadyAnswer(no)) << no;
}

TEST_F(StartupTest, ActivationReconnectsOnlyAfterTheFirstConnectWithANickname) {
  launch();
  answerReach(true);
  ASSERT_TRUE(started());
  struct Case {
    bool firstLogin;
    const char* nick;
    bool connects;
  };
  // A running total, since connectCalls is not reset between rounds; only the last case raises it,
  // to 1.
  int expected = 0;
  for (const Case c :
       {Case{true, "", false}, Case{true, "阿明", false}, Case{false, "", false}, Case{false, "阿明", true}}) {
    SCOPED_TRACE(std::string(c.firstLogin ? "first" : "later") + "/" + c.nick);
    ZsockBusiness::isFirstLogin = c.firstLogin;
    ZmeModel::getInstance().nick = c.nick;
    rt.app.activate();
    rt.app.deactivate();
    if (c.connects) ++expected;
    // There is no socket until the client makes one, which counts as no connects.
    const int calls = rt.socket() ? rt.socket()->connectCalls : 0;
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(StartupTest, MusicFollowsActivationOnceTheTrackHasLoaded) {
  rt.fetcher.autoDeliver = true;
  rt.fetcher.files["assets2/mp3/bg2.mp3"] = "ID3";
  ZSettings2Model::getInstance().flagBgMusicOpen = 0;
  launch();
  answerReach(true);
  // An answer may ask for further files, so this repeats until a round delivers nothing; the limit
  // of 20 keeps it from running forever.
  for (int i = 0; i < 20 && rt.fetcher.deliver() > 0; ++i) {
  }
  rt.app.activate();
  EXPECT_THAT(rt.sound.history(), IsEmpty()) << "music off: activation plays nothing";

  ZSettings2Model::getInstance().flagBgMusicOpen = 1;
  rt.app.deactivate();
  rt.app.activate();
  ASSERT_FALSE(rt.sound.history().empty());
  // The recorder writes the path, an "@" and the offset in milliseconds, so this checks that the
  // track starts 5000 ms in.
  EXPECT_THAT(rt.sound.history().back(), ::testing::EndsWith("bg2.mp3@5000"));
  rt.app.deactivate();
  EXPECT_EQ(rt.sound.history().back(), "stop");
  EXPECT_EQ(rt.socket() ? rt.socket()->connectCalls : 0, 0) << "activation before the login connects nothing";
}

TEST_F(StartupTest, BackKeyIsTakenOnlyOnTheNdPlatformOnSystemTwo) {
  struct Case {
    int platformId;
    int osId;
    bool taken;
  };
  const auto& p = ZconfigGame::platform;
  for (const Case c : {Case{p.nd.id, 2, true}, Case{p.nd.id, 1, false}, Case{p.uc.id, 2, false}}) {
    // Joins both numbers into one label: platform 7 on system 2 would read 72.
    SCOPED_TRACE(c.platformId * 10 + c.osId);
    Zconfig::platformId = c.platformId;
    Zconfig::osId = c.osId;
    launch();
    EXPECT_EQ(rt.app.backKey(), c.taken);
    // Releases this round's Zmain before the next launch, so the next answer to the back key is
    // not given by an old one.
    zmain.reset();
  }
}

TEST(Artwork, EverySymbolBuilds) {
  rt::test::TestRuntime rt;
  const auto symbols = ZArtwork::symbols();
  ASSERT_FALSE(symbols.empty());
  EXPECT_TRUE(std::is_sorted(symbols.begin(), symbols.end()));
  for (const auto& s : symbols) {
    SCOPED_TRACE(s);
    std::shared_ptr<rt::Container> root;
    EXPECT_NO_THROW(root = ZArtwork::build(s));
    // A failed build is reported without ending the test; skipping the null root lets the
    // remaining symbols be checked.
    if (!root) continue;
    EXPECT_EQ(root->name, s);
    EXPECT_GT(root->numChildren(), 0);
  }
  EXPECT_THROW(ZArtwork::build("NoSuchUi"), rt::ArtworkError);
}

TEST(Artwork, NoNetworkDialogHasItsMessageAndButton) {
  rt::test::TestRuntime rt;
  auto ui = ZArtwork::build("ZAlertNPCUi");
  EXPECT_FALSE(rt::child<rt::TextField>(*ui, "msgTF").plainText().empty());
  // The retry press in the start-up tests finds the button by this same name.
  EXPECT_NO_THROW(rt::child<rt::DisplayObject>(*ui, "btnOk"));
}

}  // namespace
