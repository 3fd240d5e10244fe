/*
 * Gives compile-time names to the numbers that tell one server message from another. A reader
 * takes the code from field 0 of a message text, compares it with these constants to choose a
 * handler, and then compares the result field of an answer with the success value; the text for
 * other results comes from ZerrCode. No two codes here share a value, so a single switch can list
 * them all. The class holds no state and needs no order of calls.
 */
#pragma once
// The vocabulary of the game server protocol: every server code that field 0 of a message text may carry,
// and the success value of the result field.
//
// A request and its answer carry the same code; a push carries a code of its own. Codes are grouped by feature
// in blocks of hundreds. Some names are misspelt (MSG_REPONSE_MSG, TRAIN_SELECT_ITEM_OFFETER,
// ITEM_INC_AP_WEWPON_DIALOG): they are the protocol's names and are kept letter for letter.

class ZsrvCode {
 public:
  // The members are static, so code writes ZsrvCode::USER_LOGIN and needs no object. Being
  // constexpr, they can serve as case labels, and since C++17 they are implicitly inline, so
  // binding one to a const reference needs no definition in a source file.
  ZsrvCode() = delete;

  /// The success value of the result field, compared as a number ("0", "00" and an empty field succeed).
  static constexpr unsigned REQUEST_SUCCESS = 0;
  /// The same value for handlers that compare the result field as text.
  static constexpr const char* REQUEST_SUCCESS_STR = "0";

  // ---- Account, session, quests, beginner guide and book mixing -------------------------------------------------
  static constexpr unsigned USER_LOGIN = 2001;
  // The number is what travels in the message, the name exists only in the client. Renaming a
  // constant leaves the protocol untouched, while changing its value stops it from matching what
  // the server sends and expects.
  static constexpr unsigned REPEAT_LOGIN = 2002;
  static constexpr unsigned QUEST_LUCKY_DRAW = 2003;
  static constexpr unsigned USER_UP = 2004;
  static constexpr unsigned USER_ENE_UPD = 2005;
  static constexpr unsigned USER_PHY_UPD = 2006;
  static constexpr unsigned QUEST_NEW_CHAP = 2007;
  static constexpr unsigned USER_REGISTER = 2008;
  static constexpr unsigned QUEST_LIST = 2009;
  // A name prefix does not fix the range: this code, 2026 and 2027 speak of REAVE but lie among
  // the 2000s, so a test for 5000 to 5010 misses all three.
  static constexpr unsigned REAVE_MATERIAL_BOOK_INFO = 2010;
  static constexpr unsigned ITEM_MIX = 2011;
  static constexpr unsigned ITEM_GET = 2012;
  static constexpr unsigned CREATE_USER = 2013;
  static constexpr unsigned SHOW_BIND_UI = 2014;
  static constexpr unsigned BIND_USER = 2015;
  static constexpr unsigned UPD_MONEY_AND_CASH = 2016;
  static constexpr unsigned USER_BATTLE_INFO = 2017;
  static constexpr unsigned LOGIN_AND_REG = 2018;
  static constexpr unsigned INPUT_NICKNAME = 2019;
  static constexpr unsigned ADJUST_TIME_EXPIRE = 2020;
  static constexpr unsigned TASK_CHANGE_DIFFICULTY = 2021;
  // GUILD is the spelling used for the beginner guide, as in the "guildDesc" keys of
  // ZconfigLocation::ZGUIDE; search for it rather than for GUIDE.
  static constexpr unsigned USER_NEED_BEGINNER_GUILD = 2022;
  static constexpr unsigned RECONNECT = 2023;
  static constexpr unsigned LOGIN_SEL_HERO = 2024;
  static constexpr unsigned CLEAR_MODEL_DATA = 2025;
  static constexpr unsigned BEGINNER_REAVE_ITEM_GUILD = 2026;
  static constexpr unsigned BEGINNER_REAVE_MATERIAL_GUILD = 2027;
  static constexpr unsigned SAVE_PUSH_TOKEN_ID = 2028;

  // ---- Ranking, activities and lucky draw -----------------------------------------------------------------------
  static constexpr unsigned RANK_ENTER = 2100;
  static constexpr unsigned ACTIVITY_LOGIN_MSG = 2300;
  static constexpr unsigned ACTIVITY_SWITCH = 2301;
  static constexpr unsigned ACTIVITY_DRAW = 2302;
  // Reading data and drawing are separate codes, two apart for the same metal: gold 2400 and 2402,
  // silver 2401 and 2403. Swapping the members of a pair would ask for a draw where only data was
  // wanted.
  static constexpr unsigned ZHAPPY_DRAW_GOLD_GET_DATA = 2400;
  static constexpr unsigned ZHAPPY_DRAW_SILVER_GET_DATA = 2401;
  static constexpr unsigned ZHAPPY_DRAW_GOLD = 2402;
  static constexpr unsigned ZHAPPY_DRAW_SILVER = 2403;

  // ---- Training and rebirth -------------------------------------------------------------------------------------
  static constexpr unsigned TRAIN_SELECT_HERO_OFFER = 3000;
  static constexpr unsigned TRAIN_HERO = 3001;
  static constexpr unsigned TRAIN_ENTER_TURN = 3002;
  static constexpr unsigned TRAIN_SEL_TURN_OFFER = 3003;
  static constexpr unsigned TRAIN_TURN = 3004;
  // A search for OFFER finds 3000 and 3003 but not this code, because of its spelling.
  static constexpr unsigned TRAIN_SELECT_ITEM_OFFETER = 3005;
  static constexpr unsigned TRAIN_ITEM = 3006;
  static constexpr unsigned TRAIN_HERO_UP_LEVEL = 3007;
  static constexpr unsigned TRAIN_ITEM_UP_LEVEL = 3008;

  // ---- Troop ----------------------------------------------------------------------------------------------------
  static constexpr unsigned TROOP_CHG_HERO = 4000;
  // Some names in this block start with ZTROOP and others with TROOP. The prefix has no bearing on
  // the value; the codes run from 4000 to 4006 without a gap.
  static constexpr unsigned ZTROOP_CHG_ITEM = 4001;
  static constexpr unsigned TROOP_TOTAL_AP_AND_DP = 4002;
  static constexpr unsigned ZTROOP_HERO_DATA = 4003;
  static constexpr unsigned TROOP_HORSE_INC = 4004;
  static constexpr unsigned ZTROOP_CLICK_FIRST = 4005;
  static constexpr unsigned TROOP_UN_LOCK_TROOP_CONDITION = 4006;

  // ---- Plunder (there is no 5001) -------------------------------------------------------------------------------
  static constexpr unsigned REAVE_ITEM_LIST = 5000;
  // Because of the gap before this value, a table indexed by code minus 5000 needs eleven slots
  // for ten codes, and slot 1 stays empty.
  static constexpr unsigned REAVE_ITEM_SEARCH = 5002;
  static constexpr unsigned REAVE_ITEM_PK = 5003;
  static constexpr unsigned REAVE_ITEM_TROOP = 5004;
  static constexpr unsigned REAVE_MATERIAL_LIST = 5005;
  static constexpr unsigned REAVE_MATERIAL_PK = 5006;
  static constexpr unsigned REAVE_ITEM_ENEMY_LIST = 5007;
  static constexpr unsigned REAVE_BEAT_BACK = 5008;
  static constexpr unsigned REAVE_MATERIAL_BEAT_BACK = 5009;
  static constexpr unsigned REAVE_MATERIAL_ITEM_PROTOTYPE = 5010;

  // ---- Item cards and hero cards --------------------------------------------------------------------------------
  static constexpr unsigned ITEM_ADD_WEAPON = 6000;
  static constexpr unsigned ITEM_ADD_ARMOR = 6001;
  static constexpr unsigned ITEM_ADD_HORSE = 6002;
  static constexpr unsigned ITEM_ADD_BOOK = 6003;
  static constexpr unsigned ITEM_ADD_MATERIAL = 6004;
  static constexpr unsigned ITEM_INC_AP_WEAPON = 6005;
  static constexpr unsigned ITEM_INC_DEFEND_WEAPON = 6006;
  static constexpr unsigned ITEM_INC_HORSE = 6007;
  static constexpr unsigned ITEM_DELETE_SKY_BOOK_FRA = 6008;
  static constexpr unsigned ITEM_INC_SKY_BOOK_FRA = 6009;
  static constexpr unsigned ITEM_INC_SKY_BOOK = 6010;
  // The three DIALOG codes lie six above the INC codes of the same kind: 6005 and 6011, 6006 and
  // 6012, 6007 and 6013. The sky book codes 6009 and 6010 have no such partner.
  static constexpr unsigned ITEM_INC_AP_WEWPON_DIALOG = 6011;
  static constexpr unsigned ITEM_INC_DEFEND_WEAPON_DIALOG = 6012;
  static constexpr unsigned ITEM_INC_HORSE_DIALOG = 6013;
  // The hero codes start at 7001, not 7000, so an index counted from zero is the code minus 7001.
  static constexpr unsigned ZHERO_INIT_LIST = 7001;
  static constexpr unsigned ZHERO_ADD_ONE = 7002;

  // ---- Gates ----------------------------------------------------------------------------------------------------
  static constexpr unsigned GATE_LOGIN_GATE_TASK_MSG = 8000;
  static constexpr unsigned GATE_LOGIN_GATE_MSG = 8001;
  static constexpr unsigned GATE_OPEN_NEW_MSG = 8002;
  static constexpr unsigned GATE_ENTER = 8003;
  static constexpr unsigned GATE_REWARD = 8004;
  static constexpr unsigned GATE_FAIL = 8005;
  static constexpr unsigned GATE_ENTER_ASK = 8006;
  // Three codes begin with GATE_ENTER: 8003, 8006 and this one. They are separate values, so a
  // case for 8003 does not catch the other two.
  static constexpr unsigned GATE_ENTER_IGNORE_TIME_OUT = 8007;

  // ---- Goods and recharge (there is no 1801) --------------------------------------------------------------------
  static constexpr unsigned MALL_GET_GOOD_NUM = 9000;
  static constexpr unsigned MALL_BUY_GOOD = 9001;
  static constexpr unsigned MALL_USE_GOOD = 9002;
  static constexpr unsigned MALL_UPD_GOOD_NUM = 9003;
  static constexpr unsigned MALL_UPD_NO_WAR_CD = 9004;
  static constexpr unsigned MALL_SHOW_GOOD = 9005;
  // From here on the MALL codes leave the 9000s. Code that picks out this feature by range has to
  // test both 9000 to 9005 and 1800 to 1804.
  static constexpr unsigned MALL_ORDER_CREATE = 1800;
  static constexpr unsigned MALL_ADD_CASH = 1802;
  static constexpr unsigned MALL_FIRST_ORDER_REWARD = 1803;
  static constexpr unsigned MALL_FIRST_ORDER_REWARD_MSG = 1804;

  // ---- Friends, inbox and card album ----------------------------------------------------------------------------
  static constexpr unsigned FRIEND_LOGIN_MSG = 1100;
  static constexpr unsigned FRIEND_GET_FRIEND_LIST = 1101;
  static constexpr unsigned FRIEND_SEARCH_FRIEND = 1102;
  static constexpr unsigned FRIEND_ADD_FRIEND = 1103;
  static constexpr unsigned FRIEND_AGREE_ADD_FRIEND = 1104;
  static constexpr unsigned FRIEND_SEND_CHAT_MSG = 1105;
  static constexpr unsigned FRIEND_DELETE = 1106;
  static constexpr unsigned FRIEND_TROOP_MSG = 1107;
  static constexpr unsigned MSG_LOGIN_ALL_MSG = 1200;
  static constexpr unsigned MSG_LOGIN_BATTLE_MSG = 1201;
  static constexpr unsigned MSG_LOGIN_FRIEND_MSG = 1202;
  static constexpr unsigned MSG_LOGIN_SYSTEM_MSG = 1203;
  static constexpr unsigned MSG_REPONSE_MSG = 1204;
  static constexpr unsigned MSG_DELETE_MSG = 1205;
  static constexpr unsigned MSG_NEW_MSG_NUM = 1206;
  // This run starts at 1301 and has no gap up to 1311, so code minus 1301 gives 0 to 10.
  static constexpr unsigned CARD_LIST_UN_FINISH_ACTIVITY = 1301;
  static constexpr unsigned CARD_LIST_FINISH_ACTIVITY = 1302;
  static constexpr unsigned CARD_LIST_LIAN_MEM = 1303;
  static constexpr unsigned CARD_LIST_WANG_LING = 1304;
  static constexpr unsigned CARD_LIST_AP_WEAPON = 1305;
  static constexpr unsigned CARD_LIST_DEFEND_WEAPON = 1306;
  static constexpr unsigned CARD_LIST_HORSE = 1307;
  static constexpr unsigned CARD_LIST_SKY_BOOK = 1308;
  static constexpr unsigned CARD_LIST_TURN = 1309;
  static constexpr unsigned CARD_LIST_KING = 1310;
  static constexpr unsigned CARD_LIST_HERO = 1311;

  // ---- Chat, notice, login reward, settings and arena -----------------------------------------------------------
  static constexpr unsigned CHAT_ENTER_CHAT = 1400;
  static constexpr unsigned CHAT_EXIT_CHAT = 1401;
  static constexpr unsigned CHAT_SEND_CHAT_MSG = 1402;
  static constexpr unsigned NOTICE_SHOW = 1500;
  static constexpr unsigned LOGIN_REWARD_MSG = 1600;
  static constexpr unsigned LOGIN_REWARD_OPEN = 1601;
  static constexpr unsigned SET_LOGIN_DATA = 1700;
  static constexpr unsigned SET_CHANGE = 1701;
  // ALTHETIC is spelt the same way in ZconfigLocation::Zalthetic and ZaltheticRewardPrototype, so
  // one search finds them together.
  static constexpr unsigned ALTHETIC_ENTER_ALTHETIC = 1900;
  static constexpr unsigned ALTHETIC_ENEMY_DATA = 1901;
  static constexpr unsigned ALTHETIC_REFRESH_PRESTIGE_ATTACK_NUM = 1902;
  static constexpr unsigned ALTHETIC_ATTACK = 1903;
  static constexpr unsigned ALTHETIC_COUNT_RECORD = 1904;
  static constexpr unsigned ALTHETIC_BUY_ATTACK_NUM = 1905;
  // Groups are not in numeric order, so compare a new code with the whole class, not just its
  // neighbours. The compiler accepts two constants with equal values and complains only when both
  // become case labels of one switch.
  static constexpr unsigned ALTHETIC_GET_REWARD = 1906;
};
