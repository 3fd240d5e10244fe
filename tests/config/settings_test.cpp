// Reading the settings file of a deployment.

#include <fstream>
#include <regex>
#include <sstream>

#include "config_fixture.h"

namespace {

// Binary mode keeps the bytes as they are on disk, with no newline translation. A file that cannot
// be opened gives an empty string instead of an error, so the caller has to check for that.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The length is compared first, so the pattern only has to check the characters; regex_match
// requires the whole string to fit, not just a part of it.
bool isHex(const std::string& s, size_t digits) {
  return s.size() == digits && std::regex_match(s, std::regex("[0-9a-fA-F]+"));
}

}  // namespace

TEST_F(ConfigTest, ShippedLocalSettingsLoadAndPointAtThisMachine) {
  const std::string text = readFile(std::string(ZCLIENT_SOURCE_DIR) + "/settings/local.json");
  // Stops here if the file is missing, so that the failure is reported as such and not as a parse
  // error from loadSettings. An empty return value from loadSettings means that it had nothing to
  // report.
  ASSERT_FALSE(text.empty());
  ASSERT_EQ(Zconfig::loadSettings(text), "");

  EXPECT_EQ(Zconfig::platformId, 3);
  EXPECT_EQ(Zconfig::gameType, 2);
  // Credentials are checked by their form alone, so the values in the settings file can change
  // without an edit here as long as length and alphabet stay the same.
  EXPECT_TRUE(std::regex_match(Zconfig::defaultPwd, std::regex("[0-9]{4}")));
  EXPECT_TRUE(std::regex_match(Zconfig::testUin, std::regex("[0-9]{9}")));
  EXPECT_EQ(Zconfig::testSessionId.size(), 1u);
  EXPECT_TRUE(isHex(Zconfig::ucRealParams.key, 32));
  EXPECT_TRUE(isHex(Zconfig::ucDebugParams.key, 32));
  EXPECT_EQ(Zconfig::ucRealParams.channelId, 2);
  EXPECT_EQ(Zconfig::ucDebugParams.channelId, 2);
  EXPECT_NE(Zconfig::ucRealParams.serverName, Zconfig::ucDebugParams.serverName);
  EXPECT_TRUE(isHex(Zconfig::shareLink.appkey, 32));
  for (int type : {1, 2}) {
    // Assigning the switch directly is enough here, because appIdAndKey() follows the current game
    // type; it is the asset-server list that also needs a reset.
    Zconfig::gameType = type;
    EXPECT_TRUE(std::regex_match(Zconfig::appIdAndKey().id, std::regex("[0-9]{6}")));
    EXPECT_TRUE(isHex(Zconfig::appIdAndKey().key, 48));
  }
  // Back to the type that the file sets, since the addresses below are read for the current game
  // type.
  Zconfig::gameType = 2;

  // Every address goes to the loopback stand-ins, and each asset-server base ends in its asset folder.
  Zconfig::resetCdnPrefixListForNewSwitches();
  // The size is asserted before the first element is read, as indexing an empty vector is
  // undefined.
  ASSERT_EQ(Zconfig::CDN_PREFIX_LIST().size(), 1u);
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST()[0], "http://127.0.0.1:7080/assets2/");
  // updateURL() is an optional that is empty for an unknown game type, so it may be dereferenced
  // here only because the type is 2.
  const std::string addresses[] = {Zconfig::CDN_PREFIX(),     *Zconfig::updateURL(),   Zconfig::reachabilityURL,
                                   Zconfig::dirtyWordListURL, Zconfig::shareLink.page, Zconfig::shareLink.url,
                                   Zconfig::webShopURL};
  // Searching backwards from position 0 can match only at the start of the string, which makes
  // this a prefix test.
  for (const auto& a : addresses) EXPECT_EQ(a.rfind("http://127.0.0.1:", 0), 0u) << a;
  EXPECT_EQ(Zconfig::gameWebPort, 7080);
  EXPECT_EQ(Zconfig::frameRate, 30);
}

TEST_F(ConfigTest, SettingsFillTheNamedMembers) {
  const std::string text = R"({
    "osId": 1, "isTestServer": true, "platform": {"uc": {"debug": true}, "nd": {"debug": false}},
    "ucDebugParams": {"gameId": 5, "cpId": 6, "serverId": 7, "serverName": "d", "channelId": 2, "key": "ab"},
    "defaultPwd": "1234", "testUin": "123456789", "testSessionId": "s",
    "sdkSessionId": "sid", "reachabilityURL": "http://r/", "dirtyWordListURL": "http://d/",
    "shareLink": {"page": "http://p", "url": "http://u/", "appkey": "k", "ralateUid": "9"},
    "webShopURL": "http://shop/", "gameWebPort": 8080, "frameRate": 60, "dataFolder": "/tmp/z"
  })";
  ASSERT_EQ(Zconfig::loadSettings(text), "");
  EXPECT_EQ(Zconfig::osId, 1);
  EXPECT_TRUE(Zconfig::isTestServer);
  EXPECT_TRUE(ZconfigGame::platform.uc.debug);
  // The settings text gives the uc platform nothing but a debug flag, so its id must still be 3
  // after loading.
  EXPECT_EQ(ZconfigGame::platform.uc.id, 3);
  EXPECT_EQ(Zconfig::ucDebugParams.gameId, 5);
  EXPECT_EQ(Zconfig::ucDebugParams.serverId, 7);
  EXPECT_EQ(Zconfig::ucDebugParams.serverName, "d");
  EXPECT_EQ(Zconfig::defaultPwd, "1234");
  EXPECT_EQ(Zconfig::testUin, "123456789");
  EXPECT_EQ(Zconfig::testSessionId, "s");
  EXPECT_EQ(Zconfig::sdkSessionId, "sid");
  EXPECT_EQ(Zconfig::shareLink.ralateUid, "9");
  EXPECT_EQ(Zconfig::webShopURL, "http://shop/");
  EXPECT_EQ(Zconfig::gameWebPort, 8080);
  EXPECT_EQ(Zconfig::frameRate, 60);
  EXPECT_EQ(Zconfig::dataFolder, "/tmp/z");
}

// An empty object is valid settings text: it reports no error and leaves the port at 80.
TEST_F(ConfigTest, WebEndpointPortIs80UnlessSet) {
  ASSERT_EQ(Zconfig::loadSettings("{}"), "");
  EXPECT_EQ(Zconfig::gameWebPort, 80);
}

TEST_F(ConfigTest, UnreadableSettingsTextIsReportedAndChangesNothing) {
  Zconfig::defaultPwd = "keep";
  // The array and the bare string are well-formed JSON but not objects, so they are refused as
  // well. The last text holds a readable defaultPwd before its trailing comma, which shows that
  // nothing is applied from a text that fails to parse.
  for (const char* text : {"", "{", "not json", "[1, 2]", "\"text\"", "{\"defaultPwd\": \"x\",}"}) {
    EXPECT_NE(Zconfig::loadSettings(text), "") << text;
    EXPECT_EQ(Zconfig::defaultPwd, "keep") << text;
  }
}

// Unlike a text that does not parse, a well-formed one is applied setting by setting. Each refused
// value is named in the returned message by its path, with an index for list elements, while
// testSessionId from the same text still takes effect.
TEST_F(ConfigTest, WrongTypesAreNamedAndKeepTheirValuesWhileTheRestIsApplied) {
  Zconfig::testUin = "old";
  Zconfig::ucRealParams.gameId = 11;
  Zconfig::ucRealParams.serverName = "before";
  Zconfig::gameWebPort = 80;
  // The port is a number but above 65535, the largest a port can be, and the frame rate is 0, so
  // range is refused in the same way as type.
  const std::string text = R"({
    "testUin": 123456789,
    "ucRealParams": {"gameId": "12", "serverName": "after"},
    "CDN_PREFIX_LIST": {"zandor": {"release": ["http://ok/", 5]}},
    "gameWebPort": 70000,
    "frameRate": 0,
    "isTestServer": "yes",
    "testSessionId": "t",
    "somethingNew": {"any": "thing"}
  })";
  const std::string err = Zconfig::loadSettings(text);
  for (const char* key : {"testUin", "ucRealParams.gameId", "CDN_PREFIX_LIST.zandor.release[1]", "gameWebPort",
                          "frameRate", "isTestServer"}) {
    EXPECT_NE(err.find(key), std::string::npos) << key << " in " << err;
  }
  // A key that the loader does not know is passed over without a message.
  EXPECT_EQ(err.find("somethingNew"), std::string::npos);
  EXPECT_EQ(Zconfig::testUin, "old");
  // One bad field keeps the whole parameter set as it was, so a set is never half from one file.
  EXPECT_EQ(Zconfig::ucRealParams.gameId, 11);
  EXPECT_EQ(Zconfig::ucRealParams.serverName, "before");
  // The first address in the list is a valid string, yet it is not kept either: one bad element
  // refuses the whole list. Slot 2 belongs to zandor, the type 2 game.
  EXPECT_TRUE(Zconfig::cdnPrefixListSetting[2].release.empty());
  EXPECT_EQ(Zconfig::gameWebPort, 80);
  // The test does not set the frame rate beforehand, so 30 is the value it started with.
  EXPECT_EQ(Zconfig::frameRate, 30);
  EXPECT_FALSE(Zconfig::isTestServer);
  EXPECT_EQ(Zconfig::testSessionId, "t");
}

// The secrets are given as numbers where strings are expected, which forces an error about each
// one. The message may name the key but must not quote the value, since such messages can end up
// in logs.
TEST_F(ConfigTest, ErrorsNeverRepeatASecretValue) {
  const std::string err = Zconfig::loadSettings(
      R"({"defaultPwd": 98765, "ucRealParams": {"key": 13572468}, "appIdAndKey": {"zandor": {"key": 24681357}}})");
  ASSERT_NE(err, "");
  for (const char* secret : {"98765", "13572468", "24681357"}) EXPECT_EQ(err.find(secret), std::string::npos) << err;
}

TEST_F(ConfigTest, LoadingSettingsRebuildsTheAssetServerListFromTheNewBases) {
  useSwitches(3, 2);
  ASSERT_EQ(Zconfig::loadSettings(R"({"CDN_PREFIX_LIST": {"zandor": {"release": ["http://a/assets2/"]}}})"), "");
  // This read also makes the list a kept one, so the second load below has an old list to replace.
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), std::vector<std::string>{"http://a/assets2/"});
  // Game type and base change in one text and no reset is called here. loadSettings must therefore
  // renew the list itself, after both values are in place; otherwise the read below would still
  // give the type 2 address.
  ASSERT_EQ(
      Zconfig::loadSettings(R"({"gameType": 1, "CDN_PREFIX_LIST": {"zbrisel": {"release": ["http://b/assets/"]}}})"),
      "");
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), std::vector<std::string>{"http://b/assets/"});
}
