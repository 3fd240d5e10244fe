#pragma once
// The game's part of the build configuration: the distribution platforms, the background music and the
// constants of the battle, chat, plunder and activity screens.

namespace zcfg {

// One row of the platform table. Code compares Zconfig::platformId with the id of a row; only the uc row's
// debug flag is read (it chooses the uc SDK's debug parameter set).
struct PlatformRow {
  int id = 0;
  bool debug = false;
};

struct PlatformTable {
  PlatformRow nd{1, false};
  PlatformRow desktop{2, false};
  PlatformRow uc{3, false};
  PlatformRow official_app{4, false};
  PlatformRow amazon{5, false};
  PlatformRow xiaomi{6, false};
  PlatformRow qihu{7, false};
  PlatformRow google_play{8, false};
  PlatformRow blackberry{9, false};
  PlatformRow gamebase{10, false};
};

struct ZactivityRewardTypeList {
  int draw = 1;
  int change = 2;
};

struct ZactivityTypeList {
  int payment = 1;
  int update = 2;
  int change = 3;
};

}  // namespace zcfg

class ZconfigGame {
 public:
  ZconfigGame() = delete;

  /// The distribution platforms by key. Not constant: the debug flags are a build choice that tests may set.
  static inline zcfg::PlatformTable platform{};

  static constexpr const char* GAME_BG_MUSIC = "bg2.mp3";
  /// Colour of the hint text of the player search field (0x696969).
  static constexpr int SEARCH_TXT_DEFAULT_MSG_COLOR = 6908265;
  static constexpr int ZGOOD_TRUMPET_PROTOTYPE_ID = 24;
  static constexpr int HAPPY_DRAW_GOLD = 4;
  static constexpr int HAPPY_DRAW_SILVER = 5;
  static constexpr zcfg::ZactivityRewardTypeList ZACTIVITY_REWARD_TYPE{};
  static constexpr zcfg::ZactivityTypeList ZACTIVITY_TYPE{};

  /// Units per side of a battle: 3 for game types 1 and 2, 16 for any other.
  [[nodiscard]] static int BATTLE_UNIT_SHOW_NUM();
};
