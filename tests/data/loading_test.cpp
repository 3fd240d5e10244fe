// The start-up loading: the queue, the bar, failed files, the music and the sound effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZSettings2/ZSettings2Model.h"
#include "ZinitLoading.h"
#include "common/ZProgressBar.h"
#include "config/Zconfig.h"
#include "data/ZconfigForClient.h"
#include "data/ZdirtyWordListPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "data/Zprototype.h"
#include "data/ZserverPrototype.h"
#include "loading/Zloading.h"
#include "loading/ZloadingView.h"
#include "runtime/artwork.h"
#include "support/test_runtime.h"

namespace {

const std::string kFixtures = std::string(ZCLIENT_SOURCE_DIR) + "/tools/fixtures/";
// The asset paths below already begin with "assets2/", so this prefix stops at the source folder.
const std::string kAssets = std::string(ZCLIENT_SOURCE_DIR) + "/";
// These addresses serve both as entries of the cache list and as keys of the fake fetcher. The two
// must match character for character, or the fetch counts as failed.
const std::string kCdn = "http://cdn.test/assets2/prototype/";
const std::string kWords = "http://words.test/game_center/dirty_word_list.json";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The word list is left out because it comes from another address and has a size limit of its own;
// SetUp appends it after these entries.
const std::vector<std::pair<std::string, std::string>> kTables = {
    {"ZconfigForClient", "configForClient.json"},
    {"ZbattlePrototype", "battlePrototype.json"},
    {"ZchapterPrototype", "chapterPrototype.json"},
    {"ZtaskPrototype", "taskPrototype.json"},
    {"ZskillPrototype", "skillPrototype.json"},
    {"ZheroPrototype", "heroPrototype.json"},
    {"ZgoodPrototype", "goodPrototype.json"},
    {"ZitemPrototype", "itemPrototype.json"},
    {"ZgatePrototype", "gatePrototype.json"},
    {"ZgateTaskPrototype", "gateTaskPrototype.json"},
    {"ZgateChapterPrototype", "gateChapterPrototype.json"},
    {"ZrestraintSkillPrototype", "restraintSkillPrototype.json"},
    {"ZannouncementPrototype", "announcementPrototype.json"},
    {"ZaltheticRewardPrototype", "altheticRewardPrototype.json"},
    {"ZrankTypePrototype", "rankTypePrototype.json"},
    {"ZcardListPrototype", "cardListPrototype.json"},
    {"ZactivityTypePrototype", "activityTypePrototype.json"},
    {"ZserverPrototype", "serverPrototype_uc_x.json"},
    {"ZorderPrototype", "orderPrototype.json"},
};

// The order here and in kPictures is the order in which the loader queues the files, and the first
// case compares it element by element.
const std::vector<std::string> kSounds = {"assets2/mp3/lucky_box.mp3", "assets2/mp3/rewards.mp3",
                                          "assets2/mp3/btn_clk.mp3", "assets2/mp3/bg2.mp3"};
const std::vector<std::string> kPictures = {
    "assets2/common/battle_bg.png",   "assets2/common/zhezhao.png",      "assets2/common/seperator.png",
    "assets2/quest/progressBg.png",   "assets2/quest/progressFront.png", "assets2/quest/jindutiao_out.png",
    "assets2/quest/jindutiao_in.png", "assets2/me/xp_border.png",        "assets2/me/xp_jindutiao.png",
    "assets2/me/sp_border.png",       "assets2/me/sp_jingdutiao.png",    "assets2/me/ep_border.png",
    "assets2/me/ep_jingdutiao.png"};

// Each case gets a new test runtime, while the loading classes are reached through their
// singletons. A case chooses what can be fetched by filling rt.fetcher.files, then starts the
// loading with view().show() and answers the requests round by round.
class Loading : public ::testing::Test {
 protected:
  // The cache list is static, so without the clear a second case in the same process would queue
  // 40 tables instead of 20.
  void SetUp() override {
    Zconfig::STATIC_CACHE_LIST.clear();
    for (const auto& [cls, file] : kTables) Zconfig::STATIC_CACHE_LIST.push_back({cls, kCdn + file});
    Zconfig::STATIC_CACHE_LIST.push_back({"ZdirtyWordListPrototype", kWords});
  }

  /// Serves every fixture table, and the shipped pictures and the given sounds from the asset folder.
  void serveAll(const std::vector<std::string>& sounds = {}) {
    // An address without an entry in the fetcher's map fails to load, so cases simulate a missing
    // file by erasing its entry afterwards.
    for (const auto& [cls, file] : kTables)
      rt.fetcher.files[kCdn + file] = readFile(kFixtures + "assets2/prototype/" + file);
    rt.fetcher.files[kWords] = readFile(kFixtures + "game_center/dirty_word_list.json");
    for (const auto& p : kPictures) rt.fetcher.files[p] = readFile(kAssets + p);
    rt.fetcher.files["assets2/common/logo.jpg"] = readFile(kAssets + "assets2/common/logo.jpg");
    // Any bytes will do here, since the cases only look at which sound is asked for and from what
    // position. Sounds not passed in stay missing.
    for (const auto& s : sounds) rt.fetcher.files[s] = "ID3 not really a sound";
  }

  /// Answers every request until nothing more is asked.
  void runToEnd() {
    // One call answers only some of the files, and each answer can lead to further requests, so
    // the loop goes on until a round has had nothing to answer.
    while (rt.fetcher.deliver() > 0) {
    }
  }

  static ZinitLoading& loading() { return ZinitLoading::getInstance(); }
  static ZloadingView& view() { return Zloading::getInstance().getView(); }

  // Only a direct child of the stage counts. An object nested deeper, or a null pointer, gives
  // false.
  bool onRoot(const rt::DisplayObject* o) const { return o && o->parent() == Zconfig::gameStage().get(); }

  // The member has the same name as the namespace. Before "::" only namespaces, types and
  // templates are looked up, so rt::findByName in the cases still means the namespace, while
  // rt.fetcher means this member.
  rt::test::TestRuntime rt;
};

}  // namespace

TEST_F(Loading, SoundsAndPicturesAreQueuedFirstButTheTablesLoadFirst) {
  // Nothing is served in this case, so every fetch fails, yet each queued file must still be asked
  // for. The queue is complete as soon as show() returns: 4 sounds, 13 pictures and 20 tables, 37
  // addresses in all.
  view().show();
  std::vector<std::string> expected = kSounds;
  expected.insert(expected.end(), kPictures.begin(), kPictures.end());
  for (const auto& e : Zconfig::STATIC_CACHE_LIST) expected.push_back(e.url);
  EXPECT_EQ(loading().loader.urls(), expected);

  runToEnd();
  // Only the loader's own fetches count: the background picture, and whatever the login screen shows at the
  // end, are fetched beside it.
  const std::set<std::string> queued(expected.begin(), expected.end());
  std::vector<std::string> requested;
  for (const auto& u : rt.fetcher.requested)
    if (queued.count(u)) requested.push_back(u);
  // Equal sizes mean that a failed file is not asked for again. The check also has to come first
  // because the iterators below step 20 places into this vector.
  ASSERT_EQ(requested.size(), expected.size());
  const size_t tables = Zconfig::STATIC_CACHE_LIST.size();
  // The first 20 requests are compared as a set, which leaves the order among the tables open. The
  // 17 after them are compared in sequence and must follow the queue.
  std::set<std::string> firstFetched(requested.begin(), requested.begin() + tables);
  std::set<std::string> tableUrls(expected.end() - tables, expected.end());
  EXPECT_EQ(firstFetched, tableUrls);
  EXPECT_EQ(std::vector<std::string>(requested.begin() + tables, requested.end()),
            std::vector<std::string>(expected.begin(), expected.end() - tables));
}

TEST_F(Loading, TheBarSitsAtTheFootAndFollowsTheWeightedProgress) {
  serveAll();
  view().show();
  ASSERT_TRUE(onRoot(view().loadBarNew.get()));
  EXPECT_EQ(view().loadBarNew->x(), 186);
  EXPECT_EQ(view().loadBarNew->y(), 857);
  EXPECT_EQ(view().loadBarNew->progress(), 0);

  rt.fetcher.deliver();  // the first few tables
  const int total = loading().loader.itemsTotal();
  const int loaded = loading().loader.itemsLoaded();
  // The checks that follow only mean something halfway through; once everything has loaded, the
  // bar is already off the stage.
  ASSERT_GT(loaded, 0);
  ASSERT_LT(loaded, total);
  // The division drops the fraction and the bar takes over the rounded value: 3 of 37 items would
  // give 300 / 37 = 8, so the bar would stand at 0.08 and not at 0.081.
  EXPECT_EQ(loading().getCurrentPercent(), loaded * 100 / total);
  EXPECT_DOUBLE_EQ(view().loadBarNew->progress(), (loaded * 100 / total) / 100.0);
  // Each progress step raises the bar over whatever came on top of the root container meanwhile.
  EXPECT_EQ(Zconfig::gameStage()->children().back().get(), view().loadBarNew.get());

  runToEnd();
  EXPECT_EQ(loading().getCurrentPercent(), 100);
  // Completion takes the bar off the stage, but the view still holds the object, so its parent can
  // be asked for here.
  EXPECT_EQ(view().loadBarNew->parent(), nullptr);
}

TEST_F(Loading, FailedAndBrokenFilesNeverStopTheStartUp) {
  serveAll();
  rt.fetcher.files.erase(kCdn + "heroPrototype.json");                 // cannot be fetched
  rt.fetcher.files[kCdn + "itemPrototype.json"] = "[{\"itemId\": 1,";  // not JSON
  for (const auto& p : kPictures) rt.fetcher.files.erase(p);           // no picture at all
  rt.fetcher.files.erase("assets2/common/logo.jpg");
  view().show();
  runToEnd();

  ASSERT_TRUE(loading().loader.isFinished());
  EXPECT_EQ(view().loadBarNew->parent(), nullptr);  // completion took the bar away
  EXPECT_EQ(ZheroPrototype::heroPrototypePool.size(), 0u);
  EXPECT_EQ(ZheroPrototype::getHeroPrototype(101), nullptr);
  EXPECT_EQ(ZitemPrototype::pool.size(), 0u);
  // The other tables must load in full although two of their neighbours failed. The configuration
  // lookup in the next check is dereferenced directly and relies on that.
  EXPECT_EQ(ZserverPrototype::pool.size(), 2u);
  EXPECT_EQ(ZconfigForClient::getConfigForClientByKey("GAME_FORCE_UPDATE")->val, "0");
  // The listed word has two characters and its replacement three asterisks, so the length of the
  // mask doesn't follow the length of the word.
  EXPECT_EQ(ZdirtyWordListPrototype::filter("开外挂"), "开***");
  EXPECT_EQ(loading().gameBgBm, nullptr);
  // For a picture that failed to load, the loader hands back an empty picture that can still be
  // asked about.
  EXPECT_TRUE(loading().loader.getPicture(kPictures[0]).empty());
}

TEST_F(Loading, EveryFileHasItsSizeLimitAndATableKeepsNoTextOnceItsRecordsAreMade) {
  serveAll();
  // The word list at its limit exactly loads (blanks pad it); the item table one byte over its own fails.
  std::string words = R"([{"id": 1, "word": "外挂"}])";
  // Blanks after the closing bracket are valid JSON, so the padding changes the size of the text
  // and nothing else.
  words.resize(Zprototype::MAX_WORD_LIST_BYTES, ' ');
  rt.fetcher.files[kWords] = words;
  std::string items = readFile(kFixtures + "assets2/prototype/itemPrototype.json");
  items.resize(Zprototype::MAX_TABLE_BYTES + 1, ' ');
  rt.fetcher.files[kCdn + "itemPrototype.json"] = items;
  view().show();
  runToEnd();

  for (const auto& e : Zconfig::STATIC_CACHE_LIST) {
    EXPECT_EQ(rt.fetcher.limits[e.url],
              e.className == "ZdirtyWordListPrototype" ? Zprototype::MAX_WORD_LIST_BYTES : Zprototype::MAX_TABLE_BYTES)
        << e.url;
    // The text is empty for tables that loaded and for the one that failed, so empty text doesn't
    // tell a failure; failed() does, as the hero and item tables show below.
    EXPECT_EQ(loading().loader.getText(e.url), "") << e.url;
  }
  for (const auto& p : kPictures) EXPECT_EQ(rt.fetcher.limits[p], rt::kMaxPictureBytes) << p;
  EXPECT_FALSE(loading().loader.failed(kCdn + "heroPrototype.json"));
  EXPECT_NE(ZheroPrototype::getHeroPrototype(101), nullptr);
  EXPECT_EQ(ZdirtyWordListPrototype::filter("开外挂"), "开***");
  EXPECT_TRUE(loading().loader.failed(kCdn + "itemPrototype.json"));
  EXPECT_EQ(ZitemPrototype::pool.size(), 0u);
}

TEST_F(Loading, CompletionShowsTheCaptionAndTheGameBackground) {
  serveAll();
  view().show();
  runToEnd();
  ASSERT_NE(loading().gameBgBm, nullptr);
  EXPECT_TRUE(onRoot(loading().gameBgBm.get()));
  EXPECT_EQ(loading().gameBgBm->width(), 640);
  auto* caption = rt::findByName(*Zconfig::gameStage(), "initTf");
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(onRoot(caption));
  // The cast result is used without a check, so the object named "initTf" has to be a text field.
  EXPECT_EQ(dynamic_cast<rt::TextField*>(caption)->text(), "正在初始化战斗资源...");
  // The caption is centred on a stage 640 wide and its lower edge lies at 817. A caption 200 wide
  // and 30 high would sit at x 220 and y 787, clear of the bar, whose top is at 857.
  EXPECT_DOUBLE_EQ(caption->x(), (640 - caption->width()) / 2);
  EXPECT_DOUBLE_EQ(caption->y(), 837 - caption->height() - 20);
  // Pictures stay in the loader after completion, unlike the text of the tables.
  EXPECT_FALSE(loading().loader.getPicture("assets2/me/xp_border.png").empty());
}

TEST_F(Loading, MusicStartsAtCompletionWhenOnAndAlwaysFromFiveSecondsIn) {
  // Completion reads this flag, so it must be set before the loading runs to its end.
  ZSettings2Model::getInstance().flagBgMusicOpen = 1;
  serveAll(kSounds);
  view().show();
  runToEnd();
  // The sound is queued under its full path but looked up by its bare file name.
  const std::string track = loading().loader.getSoundPath("bg2.mp3");
  ASSERT_FALSE(track.empty());
  const std::string play = "music:" + track + "@5000";
  EXPECT_EQ(rt.sound.history(), std::vector<std::string>{play});

  loading().stopBackMusic();  // the application goes to the back
  loading().playBackMusic();  // and comes to the front again
  // Playing again after a stop starts at 5000 once more; the place where the music stopped is not
  // remembered.
  EXPECT_EQ(rt.sound.history(), (std::vector<std::string>{play, "stop", play}));
}

TEST_F(Loading, MusicSwitchedOffAtStartStaysSilentUntilAskedFor) {
  ZSettings2Model::getInstance().flagBgMusicOpen = 0;
  serveAll(kSounds);
  view().show();
  // A request made before the track is there is dropped, not kept for later: completion plays
  // nothing, and the stop calls leave no entry in the history either.
  loading().playBackMusic();  // before the track has loaded
  loading().stopBackMusic();
  runToEnd();
  loading().stopBackMusic();  // loaded, never played
  EXPECT_TRUE(rt.sound.history().empty());

  // The flag is still 0 here and the music plays all the same. The flag governs only the automatic
  // start at completion, so a caller that wants to respect the setting must look at it itself.
  loading().playBackMusic();
  EXPECT_EQ(rt.sound.history(),
            std::vector<std::string>{"music:" + loading().loader.getSoundPath("bg2.mp3") + "@5000"});
}

TEST_F(Loading, AMissingTrackPlaysNothing) {
  // With the flag on, only the missing track can be the reason for the silence, and the stop after
  // it must not be passed on to the sound player.
  ZSettings2Model::getInstance().flagBgMusicOpen = 1;
  serveAll();
  view().show();
  runToEnd();
  loading().playBackMusic();
  loading().stopBackMusic();
  EXPECT_TRUE(rt.sound.history().empty());
}

TEST_F(Loading, EffectsAreSilentUntilTheSettingsTurnThemOnAndMissingOnesStaySilent) {
  serveAll({"assets2/mp3/btn_clk.mp3", "assets2/mp3/lucky_box.mp3"});
  view().show();
  runToEnd();

  loading().playSoundEffect("btn_clk.mp3");  // before the settings push: effects are 0
  EXPECT_TRUE(rt.sound.history().empty());

  ZSettings2Model::getInstance().isOpenEffect = 1;
  loading().playSoundEffect("btn_clk.mp3");
  loading().playSoundEffect("rewards.mp3");  // failed to load
  loading().playSoundEffect("nothing.mp3");  // never queued
  loading().playSoundEffect("btn_clk.mp3");
  loading().playSoundEffect("lucky_box.mp3");
  loading().playSoundEffect("rewards.mp3");
  // Five calls name a loaded or queued sound after the effects are turned on, and only the three
  // whose sound has loaded leave an entry; the others fail without a trace.
  EXPECT_EQ(rt.sound.history(),
            (std::vector<std::string>{"effect:btn_clk.mp3", "effect:btn_clk.mp3", "effect:lucky_box.mp3"}));
  // Each held sound is taken from the loader once.
  EXPECT_EQ(rt.sound.preloaded, (std::vector<std::string>{"btn_clk.mp3", "lucky_box.mp3"}));
}

// Parts are compared as numbers from the left: "1.10" beats "1.9" because 10 is greater than 9,
// although as text it would sort lower. A missing part counts as 0, so "1.0" is not newer than
// "1.0.0", and equal versions are never newer. Empty text ranks below "1.0.0", and "abc" is not
// newer than "0".
TEST(LoadingVersion, VersionsCompareByNumberPartByPart) {
  struct Case {
    const char* offered;
    const char* installed;
    bool newer;
  } cases[] = {
      {"1.10", "1.9", true},   {"1.9", "1.10", false}, {"1.0.0", "1.0.0", false}, {"1.0.1", "1.0", true},
      {"1.0", "1.0.0", false}, {"2", "1.99.99", true}, {"", "1.0.0", false},      {"1.0.0", "", true},
      {"abc", "0", false},     {"1.2b", "1.2", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZinitLoading::isNewerVersion(c.offered, c.installed), c.newer) << c.offered << " vs " << c.installed;
}
