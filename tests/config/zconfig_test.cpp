// The build switches, the resource getters that depend on them, and the enumerations that peers depend on.

#include <optional>
#include <string>
#include <vector>

#include "config_fixture.h"
#include "runtime/display.h"

namespace {

// Each combination of game and server kind has an address of its own, so a getter that reads the
// wrong slot cannot pass by chance. The zbrisel release list has two entries to show that length
// and order are kept.
const char* kTwoGameTypes = R"({
  "CDN_PREFIX_LIST": {
    "zbrisel": {"test": ["http://t1/assets/"], "release": ["http://r1/assets/", "http://r1b/assets/"]},
    "zandor": {"test": ["http://t2/assets2/"], "release": ["http://r2/assets2/"]}
  },
  "CDN_PREFIX": {"zbrisel": {"test": "http://w1t/", "release": "http://w1/"},
                 "zandor": {"test": "http://w2t/", "release": "http://w2/"}},
  "appIdAndKey": {"zbrisel": {"id": "111111", "key": "k1"}, "zandor": {"id": "222222", "key": "k2"}},
  "updateURL": {"zbrisel": "http://u/zbrisel_update.xml", "zandor": "http://u/zandor_update.xml"}
})";

// The optional fields tell "no value for this game type" from an empty string. The web base, app
// id and key have no such state and are simply empty for an unknown type.
struct GameTypeCase {
  int gameType;
  std::optional<std::string> assetFolder;
  std::optional<std::string> storeName;
  int unitsPerSide;
  std::vector<std::string> cdnList;
  std::string cdn;
  std::string appId;
  std::string appKey;
  std::optional<std::string> updateUrl;
};

}  // namespace

// Sets nothing beforehand, so it checks the values the process starts with. It can run after other
// tests only because the fixture puts those values back.
TEST_F(ConfigTest, DefaultBuildIsUcOnAndroidWithGameTypeTwo) {
  EXPECT_EQ(Zconfig::platformId, ZconfigGame::platform.uc.id);
  EXPECT_EQ(Zconfig::osId, Zconfig::osList.android91);
  EXPECT_EQ(Zconfig::gameType, Zconfig::gameList.zandor);
  EXPECT_FALSE(Zconfig::isTestServer);
  EXPECT_FALSE(ZconfigGame::platform.uc.debug);
  // Two calls must give the same object, as children added through one call would otherwise be
  // lost to the next.
  EXPECT_EQ(Zconfig::gameStage().get(), Zconfig::gameStage().get());
  ASSERT_NE(Zconfig::gameStage(), nullptr);
  EXPECT_EQ(Zconfig::gameStage()->numChildren(), 0);
  EXPECT_EQ(Zconfig::realStage, nullptr);
}

TEST_F(ConfigTest, ResourceGettersFollowTheGameType) {
  ASSERT_EQ(Zconfig::loadSettings(kTwoGameTypes), "");
  const GameTypeCase cases[] = {
      {1,
       "assets/",
       "zbrisel",
       3,
       {"http://r1/assets/", "http://r1b/assets/"},
       "http://w1/",
       "111111",
       "k1",
       "http://u/zbrisel_update.xml"},
      {2, "assets2/", "zandor", 3, {"http://r2/assets2/"}, "http://w2/", "222222", "k2", "http://u/zandor_update.xml"},
      {0, std::nullopt, std::nullopt, 16, {}, "", "", "", std::nullopt},
      {3, std::nullopt, std::nullopt, 16, {}, "", "", "", std::nullopt},
  };
  // Types 0 and 3 lie just outside the two known ones. They yield no names or addresses, and the
  // number of units shown per side becomes 16 instead of 3.
  for (const auto& c : cases) {
    SCOPED_TRACE("game type " + std::to_string(c.gameType));
    // useSwitches also resets the asset-server list. With a plain assignment, the later rows would
    // still see the list built for type 1.
    useSwitches(3, c.gameType);
    EXPECT_EQ(Zconfig::LOCAL_RES_PREFIX(), c.assetFolder);
    EXPECT_EQ(Zconfig::SO_LOCAL_NAME(), c.storeName);
    EXPECT_EQ(ZconfigGame::BATTLE_UNIT_SHOW_NUM(), c.unitsPerSide);
    EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), c.cdnList);
    EXPECT_EQ(Zconfig::CDN_PREFIX(), c.cdn);
    EXPECT_EQ(Zconfig::appIdAndKey().id, c.appId);
    EXPECT_EQ(Zconfig::appIdAndKey().key, c.appKey);
    EXPECT_EQ(Zconfig::updateURL(), c.updateUrl);
  }
}

TEST_F(ConfigTest, TestServerSwitchChoosesTheTestAddresses) {
  ASSERT_EQ(Zconfig::loadSettings(kTwoGameTypes), "");
  // The third argument turns the test server on. The asset-server list and the web base must both
  // switch, for either game type.
  useSwitches(3, 2, true);
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), std::vector<std::string>{"http://t2/assets2/"});
  EXPECT_EQ(Zconfig::CDN_PREFIX(), "http://w2t/");
  useSwitches(3, 1, true);
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), std::vector<std::string>{"http://t1/assets/"});
  EXPECT_EQ(Zconfig::CDN_PREFIX(), "http://w1t/");
}

TEST_F(ConfigTest, AssetServerListIsKeptFromItsFirstReadWhateverTheSwitchesHoldLater) {
  ASSERT_EQ(Zconfig::loadSettings(kTwoGameTypes), "");
  useSwitches(3, 2);
  const auto* first = &Zconfig::CDN_PREFIX_LIST();
  // A copy of the contents, because the pointer alone would not reveal a list that was changed in
  // place.
  const std::vector<std::string> built = *first;

  // Assigned directly on purpose: useSwitches would reset the list and hide what this test is
  // about.
  Zconfig::gameType = 1;
  Zconfig::isTestServer = true;
  EXPECT_EQ(&Zconfig::CDN_PREFIX_LIST(), first);
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), built);
  // The web base is computed on each read and follows the switches.
  EXPECT_EQ(Zconfig::CDN_PREFIX(), "http://w1t/");

  // Only this call makes the list follow the new switches, so code that changes them at run time
  // has to make it too.
  Zconfig::resetCdnPrefixListForNewSwitches();
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), std::vector<std::string>{"http://t1/assets/"});
}

TEST_F(ConfigTest, UnknownGameTypeBuildsNoAssetServerListUntilTheTypeIsKnown) {
  ASSERT_EQ(Zconfig::loadSettings(kTwoGameTypes), "");
  useSwitches(3, 9);
  // Read twice, since the first read must not store the empty result as the kept list. That is
  // why, after the plain assignment below, the list for type 2 appears without a reset.
  EXPECT_TRUE(Zconfig::CDN_PREFIX_LIST().empty());
  EXPECT_TRUE(Zconfig::CDN_PREFIX_LIST().empty());
  Zconfig::gameType = 2;
  EXPECT_EQ(Zconfig::CDN_PREFIX_LIST(), std::vector<std::string>{"http://r2/assets2/"});
}

// Id 1 is the nd platform. The other rows include ids that are in no table, 0, 99 and -1, which
// fall back to RMB like the remaining platforms.
TEST_F(ConfigTest, MonetaryUnitIs91DouOnlyOnTheNdPlatform) {
  const std::pair<int, const char*> cases[] = {
      {1, "91豆"}, {2, "RMB"}, {3, "RMB"}, {4, "RMB"}, {6, "RMB"}, {10, "RMB"}, {0, "RMB"}, {99, "RMB"}, {-1, "RMB"},
  };
  for (const auto& [platform, unit] : cases) {
    Zconfig::platformId = platform;
    EXPECT_EQ(Zconfig::monetaryUnit(), unit) << "platform " << platform;
  }
}

TEST_F(ConfigTest, PlatformTableHasItsTenIds) {
  const auto& p = ZconfigGame::platform;
  // The order of this list matters: the loop expects the ids to run from 1 to 10 in exactly this
  // sequence, so nd is 1, uc is 3 and gamebase is 10.
  const int ids[] = {p.nd.id,     p.desktop.id, p.uc.id,          p.official_app.id, p.amazon.id,
                     p.xiaomi.id, p.qihu.id,    p.google_play.id, p.blackberry.id,   p.gamebase.id};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ids[i], i + 1);
}

// Values that the server's messages and the data tables carry; a slip here breaks the wire silently.
TEST_F(ConfigTest, WireValuesThatAreEasyToGetWrong) {
  // The four separators are distinct single characters, one for each nesting level, so a value can
  // be split by level 1 first and its parts by the next levels.
  EXPECT_STREQ(Zconfig::SAPERATOR.level_1, "|");
  EXPECT_STREQ(Zconfig::SAPERATOR.level_2, "\x60");  // the backtick, not an apostrophe
  EXPECT_STREQ(Zconfig::SAPERATOR.level_3, "^");
  EXPECT_STREQ(Zconfig::SAPERATOR.level_4, "~");
  EXPECT_EQ(Zconfig::MSG_LEN_LEN, 4);

  // The card kind of an item card is its item type plus one.
  EXPECT_EQ(Zconfig::CARD_TYPE_HERO, 1);
  EXPECT_EQ(Zconfig::ITEM_TYPE_SKY_BOOK_FRA, 5);
  EXPECT_EQ(Zconfig::ITEM_TYPE.material, Zconfig::ITEM_TYPE_SKY_BOOK_FRA);
  EXPECT_EQ(Zconfig::CARD_TYPE_SKY_BOOK_FRA, 6);
  // The two arrays are matched by position, so a new item type must be added at the same place in
  // both. For material, item type 5 pairs with card kind 6.
  const int itemTypes[] = {Zconfig::ITEM_TYPE.weapon, Zconfig::ITEM_TYPE.armor, Zconfig::ITEM_TYPE.horse,
                           Zconfig::ITEM_TYPE.book, Zconfig::ITEM_TYPE.material};
  const int cardKinds[] = {Zconfig::CARD_TYPE_AP_WEAPON, Zconfig::CARD_TYPE_DEFEND_WEAPON, Zconfig::CARD_TYPE_HORSE,
                           Zconfig::CARD_TYPE_SKY_BOOK, Zconfig::CARD_TYPE_SKY_BOOK_FRA};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(itemTypes[i] + 1, cardKinds[i]);

  EXPECT_EQ(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD, 4);
  EXPECT_EQ(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_MONEY, 0);
  EXPECT_EQ(Zconfig::moduleList.reaveMaterial, 3);
  EXPECT_EQ(Zconfig::moduleList.reaveItem, 4);
  EXPECT_EQ(ZconfigGame::SEARCH_TXT_DEFAULT_MSG_COLOR, 0x696969);
}
