#pragma once
// Build configuration of the client: the build switches, the settings of a deployment, the logical stage,
// the constants of the wire format, tuning constants, resource getters and the shared enumerations.
//
// Everything here is static; the class is never instantiated. The three build switches are plain ints that hold
// the values of the default build (platform uc, system android91, game type zandor). The settings file, and tests,
// may change them at start-up, before anything reads the values derived from them.
//
// Getters whose value is "nothing" for a game type outside `gameList` return std::nullopt (LOCAL_RES_PREFIX,
// SO_LOCAL_NAME, updateURL) or an empty list (CDN_PREFIX_LIST); CDN_PREFIX gives "" and appIdAndKey two empty
// strings there, as callers put those straight into texts.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class Container;
class Stage;
}  // namespace rt

// Types of the object constants and settings of Zconfig. They stand outside the class so that their default
// member initialisers can be used by the constant definitions inside it.
namespace zcfg {

struct OsList {
  int ios91 = 1;
  int android91 = 2;
};

struct GameList {
  int zbrisel = 1;
  int zandor = 2;
};

// The field separators of a message text, by nesting level.
struct Saperator {
  const char* level_1 = "|";
  const char* level_2 = "`";
  const char* level_3 = "^";
  const char* level_4 = "~";
};

// One parameter set of the uc platform SDK.
struct UcParams {
  int gameId = 0;
  int cpId = 0;
  int serverId = 0;
  std::string serverName;
  int channelId = 0;
  std::string key;  // 32 hexadecimal digits
};

// The 91 platform's app id and key of one game type.
struct AppIdAndKey {
  std::string id;
  std::string key;
};

// Per game type: the asset-server bases for the test and the release servers.
struct CdnPrefixListSetting {
  std::vector<std::string> test;
  std::vector<std::string> release;
};

// Per game type: the public web base for the test and the release servers.
struct CdnPrefixSetting {
  std::string test;
  std::string release;
};

// The values of the card share link that are not the card's own.
struct ShareLink {
  std::string page;       // address of the social network's share page (the path is appended by the caller)
  std::string url;        // the game's web site
  std::string appkey;     // the network's application key of the game
  std::string ralateUid;  // the maker's account id on the network
};

struct ItemTypeList {
  int weapon = 1;
  int armor = 2;
  int horse = 3;
  int book = 4;
  int material = 5;
};

struct ItemHorseTypeList {
  int exp = 1;
  int vm = 2;
  int energy = 3;
  int strength = 4;
};

struct ItemBookTypeList {
  int maxAp = 1;
  int minAp = 2;
  int maxDp = 3;
  int minDp = 4;
  int maxApRate = 5;
  int maxDpRate = 6;
};

struct HeroCampList {
  int justice = 1;
  int evil = 2;
};

struct ModuleList {
  int home = 1;
  int quest = 2;
  int reaveMaterial = 3;
  int reaveItem = 4;
  int troop = 5;
  int mall = 6;
};

struct GoodTypeList {
  int pkg = 1;
  int egg = 2;
  int item = 3;
};

struct GoodIncludeGoodTypeList {
  int hero = 1;
  int item = 2;
  int good = 3;
};

struct GoodPriceTypeList {
  int gold = 1;
  int silver = 2;
  int invaluable = 3;
};

struct PriceTypeList {
  int cash = 1;
  int money = 2;
};

struct BattleTypeList {
  int reaveItem = 1;
  int reaveMaterial = 2;
};

struct ScrollTypeList {
  int hor = 1;
  int ver = 2;
};

// One entry of the data-table list: the record class name and the address of its JSON table.
struct StaticCacheEntry {
  std::string className;
  std::string url;
};

// The build switches and every setting of a deployment, with their defaults.
struct Settings {
  int platformId = 3;  // uc
  int osId = 2;        // android91
  int gameType = 2;    // zandor
  bool isTestServer = false;
  zcfg::UcParams ucRealParams;
  zcfg::UcParams ucDebugParams;
  std::string defaultPwd;
  std::string testUin;
  std::string testSessionId;
  zcfg::CdnPrefixListSetting cdnPrefixListSetting[3];
  zcfg::CdnPrefixSetting cdnPrefixSetting[3];
  zcfg::AppIdAndKey appIdAndKeySetting[3];
  std::string updateURLSetting[3];
  std::string reachabilityURL;
  std::string dirtyWordListURL;
  zcfg::ShareLink shareLink;
  std::string webShopURL;
  int gameWebPort = 80;
  std::string sdkSessionId;
  int frameRate = 30;
  std::string dataFolder;
};

}  // namespace zcfg

class Zconfig {
 public:
  Zconfig() = delete;

  // ---- Build switches -------------------------------------------------------------------------------------
  // The build switches and the deployment settings live in one value with their defaults, so a new game
  // world starts from them again (Zconfig::resetSettings); the members below are names for its fields.
  static inline zcfg::Settings settings;

  static inline int& platformId = settings.platformId;
  static inline int& osId = settings.osId;
  static inline int& gameType = settings.gameType;
  static inline bool& isTestServer = settings.isTestServer;

  static constexpr zcfg::OsList osList{};
  static constexpr zcfg::GameList gameList{};

  // ---- Stage ------------------------------------------------------------------------------------------------
  static constexpr int width = 640;
  static constexpr int height = 960;
  /// The root container of every screen, popup and overlay; made on first use and kept for the run.
  static const std::shared_ptr<rt::Container>& gameStage();
  /// The platform's stage, set by the entry at start; null until then.
  static inline rt::Stage* realStage = nullptr;
  static constexpr int moveOutOffsetX = 10000;

  // ---- Wire format ------------------------------------------------------------------------------------------
  static constexpr zcfg::Saperator SAPERATOR{};
  static constexpr int MSG_LEN_LEN = 4;
  static constexpr int HEAD_LEN = 4;

  // ---- Data-table list, filled at start-up (empty until then), in the order of filling ----------------------
  static inline std::vector<zcfg::StaticCacheEntry> STATIC_CACHE_LIST;

  // ---- Sounds -----------------------------------------------------------------------------------------------
  static constexpr const char* SE_BTN_CLK = "btn_clk.mp3";
  static constexpr const char* SE_LUCKY_DRAW = "lucky_box.mp3";
  static constexpr const char* SE_GET_REWARDS = "rewards.mp3";

  // ---- Colours ----------------------------------------------------------------------------------------------
  static constexpr const char* keyColor = "#FF9900";

  // ---- Tuning constants -------------------------------------------------------------------------------------
  static constexpr int QUEST_MOVIE_PLAY_MS = 2000;
  static constexpr unsigned LOADING_BAR_BOTTOM_GAP = 100;
  static constexpr int MIN_BOX_NUM = 4;
  static constexpr double ITEM_SELECT_STAFF_ALPHA = 0.4;
  static constexpr double ITEM_SELECT_STAFF_SPD = 10;
  static constexpr int TRAIN_STAR1_NEED_SILVER = 30;
  static constexpr int TRAIN_STAR2_NEED_SILVER = 35;
  static constexpr int TRAIN_STAR3_NEED_SILVER = 50;
  static constexpr int TRAIN_STAR4_NEED_SILVER = 80;
  static constexpr int TRAIN_STAR5_NEED_SILVER = 150;
  static constexpr int HERO_SKILL_NUM = 6;

  // ---- Good ids and other fixed ids -------------------------------------------------------------------------
  static constexpr int BIG_ENERGY_DAN = 16;
  static constexpr int BIG_STRENGTH_DAN = 17;
  static constexpr int NO_WAR_GOOD_ID = 18;
  static constexpr int origGoodPrototypeId = 1;

  // ---- Troop action codes -----------------------------------------------------------------------------------
  static constexpr int IS_CHG_ITEM = 1;
  static constexpr int IS_OFF_ITEM = 2;

  // ---- Card kinds -------------------------------------------------------------------------------------------
  static constexpr int CARD_TYPE_HERO = 1;
  static constexpr int CARD_TYPE_AP_WEAPON = 2;
  static constexpr int CARD_TYPE_DEFEND_WEAPON = 3;
  static constexpr int CARD_TYPE_HORSE = 4;
  static constexpr int CARD_TYPE_SKY_BOOK = 5;
  static constexpr int CARD_TYPE_SKY_BOOK_FRA = 6;
  static constexpr int CARD_TYPE_RESTRAINT_SKILL = 7;

  // ---- Item kinds -------------------------------------------------------------------------------------------
  static constexpr int ITEM_TYPE_AP_WEAPON = 1;
  static constexpr int ITEM_TYPE_DEFEND_WEAPON = 2;
  static constexpr int ITEM_TYPE_HOSRSE = 3;
  static constexpr int ITEM_TYPE_SKY_BOOK = 4;
  static constexpr int ITEM_TYPE_SKY_BOOK_FRA = 5;
  static constexpr zcfg::ItemTypeList ITEM_TYPE{};

  // ---- Mount kinds ------------------------------------------------------------------------------------------
  static constexpr int ITEM_EXP_HORSE_TYPE = 1;
  static constexpr int ITEM_SILVER_HORSE_TYPE = 2;
  static constexpr int ITEM_ENERGY_HORSE_TYPE = 3;
  static constexpr int ITEM_STRENGTH_HORSE_TYPE = 4;
  static constexpr zcfg::ItemHorseTypeList ITEM_HORSE_TYPE{};

  // ---- Sky-book kinds ---------------------------------------------------------------------------------------
  static constexpr int ITEM_INC_MAX_AP_SKY_BOOK_TYPE = 1;
  static constexpr int ITEM_INC_MIN_AP_SKY_BOOK_TYPE = 2;
  static constexpr int ITEM_INC_MAX_DENFEND_SKY_BOOK_TYPE = 3;
  static constexpr int ITEM_INC_MIN_DEFEND_SKY_BOOK_TYPE = 4;
  static constexpr int ITEM_MAX_AP_RATE_SKY_BOOK_TYPE = 5;
  static constexpr int ITEM_MAX_DEFEND_RATE_SKY_BOOK_TYPE = 6;
  static constexpr zcfg::ItemBookTypeList ITEM_BOOK_TYPE{};

  // ---- Hero camps -------------------------------------------------------------------------------------------
  static constexpr zcfg::HeroCampList HERO_CAMP{};

  // ---- Card popup show types --------------------------------------------------------------------------------
  static constexpr int CARD_LIST_SHOW = 1;
  static constexpr int CARD_REWARD_SHOW = 2;
  static constexpr int CARD_MY_CARD_SHOW = 3;
  static constexpr int CARD_REAVE_MATERIAL_SUCCESS_SHOW = 4;
  static constexpr int CARD_GO_REAVE_MATERIAL_SHOW = 5;
  static constexpr int CARD_LIST_ITEM_SHOW = 6;
  static constexpr int CARD_TROOP_HERO_SHOW = 7;
  static constexpr int CARD_TROOP_ITEM_SHOW = 8;

  // ---- Catalogue table types --------------------------------------------------------------------------------
  static constexpr int CARD_TABLE_TYPE_HERO = 1;
  static constexpr int CARD_TABLE_TYPE_ITEM = 2;
  static constexpr int CARD_TABLE_TYPE_RES_SKLL = 3;

  // ---- Star-filter kinds ------------------------------------------------------------------------------------
  static constexpr int CARD_FILTER_MYCARD_TYPE = 1;
  static constexpr int CARD_FILTER_TRAIN_TYPE = 2;
  static constexpr int CARD_FILTER_TROOP_TYPE = 3;

  // ---- Where the training screen returns --------------------------------------------------------------------
  static constexpr int TRAIN_BACK_TYPE_MY_CARD = 1;
  static constexpr int TRAIN_BACK_TYPE_TROOP = 2;

  // ---- Main-menu modules ------------------------------------------------------------------------------------
  static constexpr zcfg::ModuleList moduleList{};

  // ---- Task kinds and task reward types ---------------------------------------------------------------------
  static constexpr int TASK_QUEST_TYPE = 1;
  static constexpr int TASK_GATE_TYPE = 2;
  static constexpr int TASK_REWARD_EXP = 1;
  static constexpr int TASK_REWARD_SILVER = 2;
  static constexpr int TASK_REWARD_HERO = 3;
  static constexpr int TASK_REWARD_SKY_BOOK_FRA = 4;
  static constexpr int TASK_REWARD_MISS = 5;
  static constexpr int TASK_REWARD_GOOD = 6;
  static constexpr int TASK_REWARD_GATE = 7;

  // ---- Goods ------------------------------------------------------------------------------------------------
  static constexpr zcfg::GoodTypeList goodType{};
  static constexpr zcfg::GoodIncludeGoodTypeList goodIncludeGoodType{};
  static constexpr zcfg::GoodPriceTypeList goodPriceType{};
  static constexpr zcfg::PriceTypeList priceType{};

  // ---- Fight kinds and scroll directions --------------------------------------------------------------------
  static constexpr zcfg::BattleTypeList BATTLE_TYPE{};
  static constexpr zcfg::ScrollTypeList SCROLL_TYPE{};

  // ---- Message box tabs and message types -------------------------------------------------------------------
  static constexpr int MSG_ALL_SHOW_TYPE = 1;
  static constexpr int MSG_BATTLE_SHOW_TYPE = 2;
  static constexpr int MSG_FRIEND_SHOW_TYPE = 3;
  static constexpr int MSG_SYSTEM_SHOW_TYPE = 4;
  static constexpr int MSG_TYPE_ORDINARY_CHAT = 1;
  static constexpr int MSG_TYPE_BEEN_REAVE_SUCCESS = 2;
  static constexpr int MSG_TYPE_BEEN_REAVE_MATERIAL_SUCCESS = 3;
  static constexpr int MSG_TYPE_BEEN_ADD_FRIEND = 4;
  static constexpr int MSG_TYPE_BEEN_AGRESS_ADD_FRIEND = 5;
  static constexpr int MSG_TYPE_SYSTEM = 6;
  static constexpr int MSG_TYPE_BEEN_REMOVE_FRIEND = 7;
  static constexpr int MSG_TYPE_BEEN_REAVE_FAIL = 8;
  static constexpr int MSG_TYPE_BEEN_REAVE_MATERIAL_FAIL = 9;
  static constexpr int MSG_TYPE_BEEN_REAVE_MATERIAL_LUCK = 10;
  static constexpr int MSG_TYPE_ATTACK_WIN = 11;
  static constexpr int MSG_TYPE_ATTACK_FAIL = 12;

  // ---- Arena ------------------------------------------------------------------------------------------------
  static constexpr int ALTHETIC_TYPE_CHALLENGT = 1;
  static constexpr int ALTHETIC_TYPE_BEAT_BACK = 2;
  static constexpr int ALTHETIC_TYPE_SHOW_TROOP = 3;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_PRESTIGE = 1;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_ATTACK_WIN = 2;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_ATTACK = 3;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_DEFEND_WIN = 4;

  // ---- Login reward boxes -----------------------------------------------------------------------------------
  static constexpr int LOGIN_REWARD_MODULE_ID_TURN_DAN = 1;
  static constexpr int LOGIN_REWARD_MODULE_ID_HERO = 2;
  static constexpr int LOGIN_REWARD_MODULE_ID_ITEM = 3;

  // ---- Activity offers and rewards --------------------------------------------------------------------------
  static constexpr int ACTIVITY_OFFER_REWARD_TYPE_FIX = 1;
  static constexpr int ACTIVITY_OFFER_REWARD_TYPE_REFRESH = 2;
  static constexpr int ACTIVITY_OFFER_REWARD_TYPE_GOLD = 3;
  static constexpr int ACTIVITY_OFFER_REWARD_TYPE_SILVER = 4;
  static constexpr int ACTIVITY_OFFER_REWARD_TABLE_TYPE_MONEY = 0;
  static constexpr int ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO = 1;
  static constexpr int ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM = 2;
  static constexpr int ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD = 4;
  static constexpr int ACTIVITY_REPEAT_TYPE_NOT_REPEAT = 1;
  static constexpr int ACTIVITY_REPEAT_TYPE_NOT_REPEAT_REFRESH = 2;
  static constexpr int ACTIVITY_REPEAT_TYPE_REPEAT = 3;

  // ---- Settings of a deployment (read from the settings file; empty until loaded) ---------------------------
  static inline zcfg::UcParams& ucRealParams = settings.ucRealParams;
  static inline zcfg::UcParams& ucDebugParams = settings.ucDebugParams;
  /// Password carried beside the platform's user id in the login fields on uc and xiaomi.
  static inline std::string& defaultPwd = settings.defaultPwd;
  /// Account id and session id of the login on a platform without an adapter of its own.
  static inline std::string& testUin = settings.testUin;
  static inline std::string& testSessionId = settings.testSessionId;
  /// Per game type (index 1 and 2; index 0 is unused): the asset-server bases and the web bases.
  static inline zcfg::CdnPrefixListSetting (&cdnPrefixListSetting)[3] = settings.cdnPrefixListSetting;
  static inline zcfg::CdnPrefixSetting (&cdnPrefixSetting)[3] = settings.cdnPrefixSetting;
  /// Per game type (index 1 and 2): the 91 app id and key, and the address of the update descriptor.
  static inline zcfg::AppIdAndKey (&appIdAndKeySetting)[3] = settings.appIdAndKeySetting;
  static inline std::string (&updateURLSetting)[3] = settings.updateURLSetting;
  /// The public web page polled by the network check at start.
  static inline std::string& reachabilityURL = settings.reachabilityURL;
  /// The address of the word-filter table.
  static inline std::string& dirtyWordListURL = settings.dirtyWordListURL;
  /// The values of the card share link.
  static inline zcfg::ShareLink& shareLink = settings.shareLink;
  /// The web shop page opened by the recharge rows of the desktop build.
  static inline std::string& webShopURL = settings.webShopURL;
  /// Port of the game server's web endpoint used by the uc login.
  static inline int& gameWebPort = settings.gameWebPort;
  /// The session id that the stand-in of the platform SDK yields on login.
  static inline std::string& sdkSessionId = settings.sdkSessionId;
  /// Frames per second of the per-frame event and of drawing.
  static inline int& frameRate = settings.frameRate;
  /// Folder of the local stores; empty means the runtime's default data folder.
  static inline std::string& dataFolder = settings.dataFolder;

  /// Reads the settings file's JSON text into the settings above (and the build switches when it names them).
  /// Unknown keys are ignored. Returns an empty text on success, else a text naming every key of a wrong type
  /// (those keys keep their previous values) or the JSON error. Drops the built CDN_PREFIX_LIST.
  [[nodiscard]] static std::string loadSettings(const std::string& jsonText);

  /// Puts the switches and settings back to their defaults and forgets the table list, the built asset-server
  /// list and the game stage: what a new game world starts from.
  static void resetSettings();

  /// Forgets the built asset-server list so that the next read builds it from the switches again. Only for
  /// start-up code and tests that change the switches before anything reads the list.
  static void resetCdnPrefixListForNewSwitches();

  // ---- Resource getters (computed from the switches on each read, except CDN_PREFIX_LIST) -------------------
  /// Local asset folder: "assets/" or "assets2/"; nullopt for an unknown game type.
  [[nodiscard]] static std::optional<std::string> LOCAL_RES_PREFIX();
  /// Name of the one local store: "zbrisel" or "zandor"; nullopt for an unknown game type.
  [[nodiscard]] static std::optional<std::string> SO_LOCAL_NAME();
  /// The asset-server bases of the game type (test or release), built on first read and kept; empty for an
  /// unknown game type.
  [[nodiscard]] static const std::vector<std::string>& CDN_PREFIX_LIST();
  /// The web base of the game type (test or release); "" for an unknown game type.
  [[nodiscard]] static std::string CDN_PREFIX();
  /// The 91 app id and key of the game type; two empty strings for an unknown game type.
  [[nodiscard]] static zcfg::AppIdAndKey appIdAndKey();
  /// The address of the update descriptor of the game type; nullopt for an unknown game type.
  [[nodiscard]] static std::optional<std::string> updateURL();
  /// The currency word of recharge prices: "91豆" on the nd platform, "RMB" elsewhere.
  [[nodiscard]] static std::string monetaryUnit();

 private:
  static inline std::optional<std::vector<std::string>> _cdnPrefixList;
};
