/*
 * Serves layout numbers for the screens from one constant list, picking the column that fits the
 * current game type. Each ZconfigLocation accessor passes its table name to build, which scans the
 * list and returns a fresh ZlocTable: named entries with coordinates, sizes and extra fields, plus
 * plain numbers. Callers then read it through entry, number and has, and through get on an entry.
 * Nothing is cached, so the game type has to be set before an accessor is called, and a table
 * fetched earlier keeps its old values. Lookups that find nothing give a default or 0 instead of
 * failing.
 */
#include "config/ZconfigLocation.h"

#include "config/Zconfig.h"

namespace {

// PerType rows are dropped by build when the game type is neither zbrisel nor zandor; Common rows
// are kept for any game type.
enum class Scope { PerType, Common };

// One value of a layout table: the field of a key's entry (or, with no field, the key's plain number), its value
// for game type 1 and for game type 2, and whether it belongs to every game type. Values marked "our artwork"
// were chosen to fit the artwork this client draws; the others are fixed by the game's layout.
struct Row {
  // Must match, letter for letter, the literal that an accessor passes to build. A mistyped name
  // raises no error: the row is simply never selected.
  const char* table;
  // Used whole as the lookup key. A dot has no special meaning, so "guildOne1.guildDesc" is one
  // flat key and not a path.
  const char* key;
  // Null sends the value to ZlocTable::numbers. "x", "y", "width" and "height" fill the members of
  // the same name, and any other text becomes a key in ZlocEntry::more.
  const char* field;
  // Taken when the game type is zbrisel.
  double type1;
  // Taken when the game type is zandor, and also for Common rows under any type other than
  // zbrisel. A Common row therefore needs the same number in both columns, or the other types
  // would silently get the zandor one.
  double type2;
  // Decides only whether the row survives for other game types; for zbrisel and zandor it makes no
  // difference.
  Scope scope;
};

// Rows that share table and key are merged into one entry, so an entry is spread over several
// lines, one for each field. Order matters only for duplicates: build assigns, so the later of two
// rows with the same table, key and field wins. A 0 is a real value here, as in the x of "listPos"
// for type 2, and doesn't mean that the value is absent.
constexpr Row kRows[] = {
    {"ZcardSelectNew2View", "scrollpanel", "x", 61.3, 0, Scope::PerType},
    {"ZcardSelectNew2View", "scrollpanel", "y", 206.4, 206.4, Scope::PerType},
    {"ZcardSelectNew2View", "cardImgLoader", "x", 10, 10, Scope::PerType},  // our artwork
    {"ZcardSelectNew2View", "cardImgLoader", "y", 10, 10, Scope::PerType},  // our artwork
    {"ZcardSelectNew2View", "cardImgLoader", "width", 55.1, 120, Scope::PerType},
    {"ZcardSelectNew2View", "cardImgLoader", "height", 56.05, 120, Scope::PerType},

    {"ZChat2View", "_minScrollY", nullptr, 213.85, 143.85, Scope::PerType},
    {"ZChat2View", "_maxScrollY", nullptr, 627.4, 657.4, Scope::PerType},
    {"ZChat2View", "chatSendText", "x", 46.6, 26.75, Scope::PerType},
    {"ZChat2View", "chatSendText", "y", 797.75, 779.5, Scope::PerType},

    {"ZloginHeroSelView", "_selHeroViewX", nullptr, 105, 105, Scope::PerType},
    {"ZloginHeroSelView", "_selHeroViewY", nullptr, 217, 205, Scope::PerType},
    {"ZloginHeroSelView", "_comfirmBtnY", nullptr, 707, 702, Scope::PerType},
    {"ZloginHeroSelView", "startX", nullptr, 21, 20, Scope::PerType},
    {"ZloginHeroSelView", "startY", nullptr, 100, 65, Scope::PerType},
    {"ZloginHeroSelView", "showCardAddY", nullptr, 705, 738, Scope::PerType},

    {"ZMsg2View", "scrollX", nullptr, 0, 0, Scope::PerType},
    {"ZMsg2View", "scrollY", nullptr, 186.4, 146.4, Scope::PerType},

    {"ZactivitySelView", "scrollPaneX", nullptr, 40.55, 0, Scope::PerType},
    {"ZactivitySelView", "scrollPaneY", nullptr, 216.4, 166.4, Scope::PerType},
    {"ZactivitySelView", "scrollPaneHeight", nullptr, 531.9, 575, Scope::PerType},
    {"ZactivitySelView", "ZactivityOffterBoxWrap", "y", 67, 57.25, Scope::PerType},

    {"ZUserInfo2View", "scrollHeight", nullptr, 520, 560, Scope::PerType},  // our artwork
    {"ZUserInfo2View", "scrollX", nullptr, 20, 0, Scope::PerType},          // our artwork
    {"ZUserInfo2View", "scrollY", nullptr, 300, 280, Scope::PerType},       // our artwork

    {"ZCardList2View", "activity", "startImgX", 20, 10, Scope::PerType},  // our artwork
    {"ZCardList2View", "activity", "startImgY", 10, 10, Scope::PerType},  // our artwork
    {"ZCardList2View", "activity", "scrollX", 20, 0, Scope::PerType},     // our artwork
    {"ZCardList2View", "activity", "xInc", 150, 123.95, Scope::PerType},
    {"ZCardList2View", "activity", "yInc", 171.05, 149, Scope::PerType},
    {"ZCardList2View", "activity", "oneLineNum", 4, 5, Scope::PerType},
    {"ZCardList2View", "activity", "scrollY", 125, 135, Scope::PerType},
    {"ZCardList2View", "activity", "scrollWidth", 600, 710, Scope::PerType},
    {"ZCardList2View", "activity", "scrollHeight", 740, 740, Scope::PerType},
    {"ZCardList2View", "activity", "scrollXForActivity", 18.75, 12, Scope::PerType},
    {"ZCardList2View", "activity", "titleOneViewWidth", 153, 140, Scope::PerType},
    {"ZCardList2View", "activity", "titleOneViewHeight", 62, 73, Scope::PerType},
    {"ZCardList2View", "activity", "titleStartX", 17.45, 27.45, Scope::PerType},
    {"ZCardList2View", "activity", "titleStartY", 60.1, 60.1, Scope::PerType},
    {"ZCardList2View", "activity", "titleScrollWidth", 558, 484, Scope::PerType},
    {"ZCardList2View", "activity", "rewardBoxOneX", 425, 422.45, Scope::PerType},
    {"ZCardList2View", "activity", "rewardBoxOneY", 50, 50.3, Scope::PerType},
    {"ZCardList2View", "activity", "rewardBoxOneY2", 70, 68.3, Scope::PerType},
    {"ZCardList2View", "activity", "rewardBoxOneSpace", 135, 135, Scope::PerType},
    {"ZCardList2View", "activity", "rewardBoxOnePreSpace", 20, 47.45, Scope::PerType},
    {"ZCardList2View", "activity", "offerBoxOnePreSpace", 30, 47.5, Scope::PerType},
    {"ZCardList2View", "activity", "offBoxOneSpace", 130, 130, Scope::PerType},

    {"ZrankView", "listPos", "x", 56.6, 0, Scope::PerType},
    {"ZrankView", "listPos", "y", 310.45, 310.45, Scope::PerType},

    {"ZgateView", "ScrollPane", "x", 9.9, 0, Scope::PerType},
    {"ZgateView", "ScrollPane", "y", 232.95, 232.95, Scope::PerType},
    {"ZgateView", "ScrollPane", "width", 626.1, 626.1, Scope::PerType},
    {"ZgateView", "ScrollPane", "height", 620.65, 620.65, Scope::PerType},
    {"ZgateView", "ScrollPane", "xnum", 33.65, 0, Scope::PerType},
    {"ZgateView", "ScrollPane", "ynum", 0, 0, Scope::PerType},
    {"ZgateView", "ScrollPane", "ynumadd", 310.9, 650, Scope::PerType},
    {"ZgateView", "ZoneGateUiWrapImgPos", "x", 0, 0, Scope::PerType},
    {"ZgateView", "ZoneGateUiWrapImgPos", "y", 0, 0, Scope::PerType},

    {"ZMALL", "mallScroll", "y", 309.85, 270.85, Scope::PerType},
    {"ZMALL", "mallScroll", "height", 560, 604, Scope::PerType},

    {"ZreaveMaterial", "itemSelect", "x", 22.6, 1, Scope::PerType},
    {"ZreaveMaterial", "itemSelect", "y", 126.35, 126.35, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialUiScrollPane", "x", 14.3, 0, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialUiScrollPane", "y", 236, 236, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialUiScrollPane", "width", 610, 640, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialUiScrollPane", "height", 627, 627, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialBoxImg", "x", 26, 30, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialBoxImg", "y", 29, 30, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialBoxImg", "width", 91.8, 91.8, Scope::PerType},
    {"ZreaveMaterial", "ZReaveMaterialBoxImg", "height", 90.6, 90.6, Scope::PerType},

    {"Zalthetic", "ZaltheticSp", "x", 56.6, 0, Scope::PerType},
    {"Zalthetic", "ZaltheticSp", "y", 310.45, 320, Scope::PerType},

    {"ZFriend2View", "scrollPanel", "x", 30, 0, Scope::PerType},
    {"ZFriend2View", "scrollPanel", "y", 220, 230, Scope::PerType},
    {"ZFriend2View", "scrollPanel", "height", 527, 646, Scope::PerType},
    {"ZFriend2View", "ZAddFriend2ViewScrollPanel", "x", 60, 1.65, Scope::PerType},
    {"ZFriend2View", "ZAddFriend2ViewScrollPanel", "y", 240, 205, Scope::PerType},
    {"ZFriend2View", "ZAddFriend2ViewScrollPanel", "height", 620, 658.8, Scope::PerType},

    {"ZREAVE_ITEM", "reaveItemScrollPanel", "x", 37.6, 0, Scope::PerType},
    {"ZREAVE_ITEM", "reaveItemScrollPanel", "y", 378.4, 378.4, Scope::PerType},
    {"ZREAVE_ITEM", "reaveItemScrollPanel", "width", 570, 640, Scope::PerType},
    {"ZREAVE_ITEM", "reaveItemScrollPanel", "height", 490, 490, Scope::PerType},
    {"ZREAVE_ITEM", "enemyScrollPanel", "x", 37.6, 0, Scope::PerType},
    {"ZREAVE_ITEM", "enemyScrollPanel", "y", 378.4, 319.85, Scope::PerType},
    {"ZREAVE_ITEM", "enemyScrollPanel", "width", 570, 640, Scope::PerType},
    {"ZREAVE_ITEM", "enemyScrollPanel", "height", 548.55, 548.55, Scope::PerType},

    {"TROOP", "ZitemSelect", "x", 46.85, 79, Scope::PerType},
    {"TROOP", "ZitemSelect", "y", 1, 6, Scope::PerType},
    {"TROOP", "ZitemSelect", "width_suffix", 10, 4, Scope::PerType},
    {"TROOP", "itemSelectScroll", "maxX", 0, 0, Scope::PerType},
    {"TROOP", "itemSelectScroll", "box_width", 124, 120, Scope::PerType},
    {"TROOP", "cardInfoWrap", "x", 16, 16, Scope::PerType},                    // our artwork
    {"TROOP", "cardInfoWrap", "y", 334, 334, Scope::PerType},                  // our artwork
    {"TROOP", "itemSelect", "x", 0, 0, Scope::PerType},                        // our artwork
    {"TROOP", "itemSelect", "y", 150, 150, Scope::PerType},                    // our artwork
    {"TROOP", "ZTroop2SelectCardScroll", "x", 0, 0, Scope::PerType},           // our artwork
    {"TROOP", "ZTroop2SelectCardScroll", "y", 244, 244, Scope::PerType},       // our artwork
    {"TROOP", "ZTroop2SelectCardScroll", "width", 640, 640, Scope::PerType},   // our artwork
    {"TROOP", "ZTroop2SelectCardScroll", "height", 520, 520, Scope::PerType},  // our artwork

    {"QUEST", "chapterScroll", "x", 270.95, 310.95, Scope::PerType},
    {"QUEST", "chapterScroll", "y", 195.8, 172.8, Scope::PerType},
    {"QUEST", "chapterScroll", "width", 230, 210, Scope::PerType},
    {"QUEST", "chapterScroll", "height", 70.8, 70.8, Scope::PerType},
    {"QUEST", "panelList", "x", 16, 0, Scope::PerType},
    {"QUEST", "panelList", "y", 309.75, 226, Scope::PerType},
    {"QUEST", "panelList", "width", 602, 640, Scope::PerType},
    {"QUEST", "panelList", "height", 554, 640, Scope::PerType},
    {"QUEST", "finishBar", "x", 436.2, 466, Scope::PerType},
    {"QUEST", "finishBar", "y", 235.35, 285, Scope::PerType},
    {"QUEST", "cardProgress", "x", 40, 40, Scope::PerType},    // our artwork
    {"QUEST", "cardProgress", "y", 520, 560, Scope::PerType},  // our artwork
    {"QUEST", "_iconLeft", "x", 230, 250, Scope::PerType},     // our artwork
    {"QUEST", "_iconRight", "x", 300, 330, Scope::PerType},    // our artwork

    {"BATTLE", "cardSize", "width", 320, 424, Scope::PerType},
    {"BATTLE", "cardSize", "height", 400, 508, Scope::PerType},
    {"BATTLE", "teamOneSuffix", "x", 5, 50, Scope::PerType},
    {"BATTLE", "teamOneSuffix", "y", 15, 100, Scope::PerType},

    {"ME", "expBar", "x", 110, 120, Scope::PerType},  // our artwork
    {"ME", "expBar", "y", 60, 62, Scope::PerType},    // our artwork
    {"ME", "ZJoinLoginAccount", "x", 237, 237, Scope::PerType},
    {"ME", "ZJoinLoginAccount", "y", 387, 387, Scope::PerType},
    {"ME", "ZNickSetNick", "x", 167.85, 181.95, Scope::PerType},
    {"ME", "ZNickSetNick", "y", 216.7, 243.75, Scope::PerType},
    {"ME", "spBar", "x", 330, 330, Scope::Common},  // our artwork
    {"ME", "spBar", "y", 30, 30, Scope::Common},    // our artwork
    {"ME", "epBar", "x", 330, 330, Scope::Common},  // our artwork
    {"ME", "epBar", "y", 62, 62, Scope::Common},    // our artwork

    {"HOME", "heroSelect", "x", 0, 0, Scope::PerType},      // our artwork
    {"HOME", "heroSelect", "y", 640, 660, Scope::PerType},  // our artwork

    {"TRAIN", "ZtrainSelViewScrollPane", "x", 20, 0, Scope::PerType},          // our artwork
    {"TRAIN", "ZtrainSelViewScrollPane", "y", 200, 282, Scope::PerType},       // our artwork
    {"TRAIN", "ZtrainSelViewScrollPane", "width", 600, 640, Scope::PerType},   // our artwork
    {"TRAIN", "ZtrainSelViewScrollPane", "height", 620, 478, Scope::PerType},  // our artwork
    {"TRAIN", "ZtrainSuccessViewCardImg", "width", 98.85, 120, Scope::PerType},
    {"TRAIN", "ZtrainSuccessViewCardImg", "height", 101.85, 120, Scope::PerType},

    {"ZGUIDE", "guildOne1.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "guildOne1.guildDesc", "y", 300, 300, Scope::PerType},
    {"ZGUIDE", "guildOne1.guildArrow", "x", 120, 130, Scope::PerType},
    {"ZGUIDE", "guildOne1.guildArrow", "y", 700, 730, Scope::PerType},
    {"ZGUIDE", "guildOne1.guildMask", "x", 166, 170, Scope::PerType},
    {"ZGUIDE", "guildOne1.guildMask", "y", 926, 921, Scope::PerType},
    {"ZGUIDE", "guildOne2.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "guildOne2.guildDesc", "y", 100, 120, Scope::PerType},
    {"ZGUIDE", "guildOne2.guildArrow", "x", 407, 482, Scope::PerType},
    {"ZGUIDE", "guildOne2.guildArrow", "y", 475, 424, Scope::PerType},
    {"ZGUIDE", "guildOne2.guildMask", "x", 451, 527, Scope::PerType},
    {"ZGUIDE", "guildOne2.guildMask", "y", 713, 678, Scope::PerType},
    {"ZGUIDE", "guildOne3.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "guildOne3.guildDesc", "y", 100, 120, Scope::PerType},
    {"ZGUIDE", "guildOne3.guildArrow", "x", 407, 482, Scope::PerType},
    {"ZGUIDE", "guildOne3.guildArrow", "y", 475, 424, Scope::PerType},
    {"ZGUIDE", "guildOne3.guildMask", "x", 451, 527, Scope::PerType},
    {"ZGUIDE", "guildOne3.guildMask", "y", 713, 678, Scope::PerType},
    {"ZGUIDE", "guildOne4.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "guildOne4.guildDesc", "y", 300, 320, Scope::PerType},
    {"ZGUIDE", "guildOne4.guildArrow", "x", 430, 420, Scope::PerType},
    {"ZGUIDE", "guildOne4.guildArrow", "y", 750, 740, Scope::PerType},
    {"ZGUIDE", "guildOne4.guildMask", "x", 473, 466, Scope::PerType},
    {"ZGUIDE", "guildOne4.guildMask", "y", 922, 926, Scope::PerType},
    {"ZGUIDE", "guildOne5.guildDesc", "x", 1, 1, Scope::PerType},
    {"ZGUIDE", "guildOne5.guildDesc", "y", 280, 280, Scope::PerType},
    {"ZGUIDE", "guildOne5.guildArrow", "x", 220, 215, Scope::PerType},
    {"ZGUIDE", "guildOne5.guildArrow", "y", 0, 0, Scope::PerType},
    {"ZGUIDE", "guildOne5.guildMask", "x", 260, 260, Scope::PerType},
    {"ZGUIDE", "guildOne5.guildMask", "y", 190, 190, Scope::PerType},
    {"ZGUIDE", "guildOne6.guildDesc", "x", 1, 1, Scope::PerType},
    {"ZGUIDE", "guildOne6.guildDesc", "y", 280, 280, Scope::PerType},
    {"ZGUIDE", "guildOne6.guildArrow", "x", 210, 205, Scope::PerType},
    {"ZGUIDE", "guildOne6.guildArrow", "y", 200, 200, Scope::PerType},
    {"ZGUIDE", "guildOne6.guildMask", "x", 251, 250, Scope::PerType},
    {"ZGUIDE", "guildOne6.guildMask", "y", 492, 502, Scope::PerType},
    {"ZGUIDE", "guildOne7.guildDesc", "x", 1, 1, Scope::PerType},
    {"ZGUIDE", "guildOne7.guildDesc", "y", 280, 280, Scope::PerType},
    {"ZGUIDE", "guildOne7.guildArrow", "x", 455, 500, Scope::PerType},
    {"ZGUIDE", "guildOne7.guildArrow", "y", 170, 110, Scope::PerType},
    {"ZGUIDE", "guildOne7.guildMask", "x", 502, 542, Scope::PerType},
    {"ZGUIDE", "guildOne7.guildMask", "y", 372, 312, Scope::PerType},
    {"ZGUIDE", "guildOne8.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "guildOne8.guildDesc", "y", 300, 300, Scope::PerType},
    {"ZGUIDE", "guildOne8.guildArrow", "x", 120, 130, Scope::PerType},
    {"ZGUIDE", "guildOne8.guildArrow", "y", 700, 730, Scope::PerType},
    {"ZGUIDE", "guildOne8.guildMask", "x", 166, 170, Scope::PerType},
    {"ZGUIDE", "guildOne8.guildMask", "y", 926, 921, Scope::PerType},
    {"ZGUIDE", "reaveItemGuildOne1.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "reaveItemGuildOne1.guildDesc", "y", 2, 460, Scope::PerType},
    {"ZGUIDE", "reaveItemGuildOne1.guildArrow", "x", 464, 504, Scope::PerType},
    {"ZGUIDE", "reaveItemGuildOne1.guildArrow", "y", 279, 258, Scope::PerType},
    {"ZGUIDE", "reaveItemGuildOne1.guildMask", "x", 509, 547, Scope::PerType},
    {"ZGUIDE", "reaveItemGuildOne1.guildMask", "y", 491, 462, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne1.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne1.guildDesc", "y", 410, 440, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne1.guildArrow", "x", 277, 277, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne1.guildArrow", "y", 106, 106, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne1.guildMask", "x", 323, 321, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne1.guildMask", "y", 331, 313, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne2.guildDesc", "x", 1, 1, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne2.guildDesc", "y", 450, 450, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne2.guildArrow", "x", 135, 131, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne2.guildArrow", "y", 558, 575, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne2.guildMask", "x", 189, 175, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne2.guildMask", "y", 793, 805, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne3.guildDesc", "x", 0, 0, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne3.guildDesc", "y", 428, 318, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne3.guildArrow", "x", 454, 504, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne3.guildArrow", "y", 130, 116, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne3.guildMask", "x", 497, 547, Scope::PerType},
    {"ZGUIDE", "reaveMaterialGuideOne3.guildMask", "y", 345, 320, Scope::PerType},
    {"ZGUIDE", "emptyGuildOne.guildDesc", "x", -10000, -10000, Scope::Common},
    {"ZGUIDE", "emptyGuildOne.guildDesc", "y", -10000, -10000, Scope::Common},
    {"ZGUIDE", "emptyGuildOne.guildArrow", "x", -10000, -10000, Scope::Common},
    {"ZGUIDE", "emptyGuildOne.guildArrow", "y", -10000, -10000, Scope::Common},
    {"ZGUIDE", "emptyGuildOne.guildMask", "x", -10000, -10000, Scope::Common},
    {"ZGUIDE", "emptyGuildOne.guildMask", "y", -10000, -10000, Scope::Common},

    {"ZHAPPYDRAW", "main", "y", 200, 200, Scope::PerType},
    {"ZHAPPYDRAW", "box_img", "width", 106, 116, Scope::PerType},
    {"ZHAPPYDRAW", "box_img", "height", 106, 116, Scope::PerType},
};

// Collects the rows of one table for the current game type. For "ZMsg2View" under zbrisel it
// stores the numbers scrollX = 0 and scrollY = 186.4; under zandor scrollY becomes 146.4. An
// unknown table name gives an empty result. Each call walks the whole list, so code that needs
// several values does better to keep the returned table than to call the accessor for each one.
ZlocTable build(std::string_view table) {
  // Both flags are taken once before the loop, so the whole table comes from a single column.
  const bool type1 = Zconfig::gameType == Zconfig::gameList.zbrisel;
  const bool type2 = Zconfig::gameType == Zconfig::gameList.zandor;
  ZlocTable out;
  for (const Row& row : kRows) {
    // A string_view on the left makes this a comparison of characters; two plain char pointers
    // would be compared by address.
    if (table != row.table) continue;
    // Under another game type this leaves just the Common rows: "spBar" and "epBar" of ME and the
    // "emptyGuildOne" keys of ZGUIDE. Tables without such rows come back empty.
    if (row.scope == Scope::PerType && !type1 && !type2) continue;  // no per-type values for other types
    // Not being type 1 is enough to select the second column, which is how Common rows get their
    // value under other game types.
    const double v = type1 ? row.type1 : row.type2;
    // Has to come before the field is turned into a string_view, because building one from a null
    // pointer is undefined behaviour. The continue below keeps such rows away from that code.
    if (!row.field) {
      // Goes to a separate map from the entries, so this value is found by number and has, but not
      // by entry.
      out.numbers[row.key] = v;
      continue;
    }
    // The first row of a key creates its entry and later rows add to the same one. Members that no
    // row sets keep the defaults of ZlocEntry.
    ZlocEntry& e = out.entries[row.key];
    const std::string_view f = row.field;
    // These four names must stay in step with the ones tested in ZlocEntry::get. A name handled as
    // a member here but not there would be looked up in more and read as 0. The comparison is
    // exact, so "scrollX" or "box_width" goes to more and leaves x and width alone.
    if (f == "x") e.x = v;
    else if (f == "y") e.y = v;
    else if (f == "width") e.width = v;
    else if (f == "height") e.height = v;
    else e.more[row.field] = v;
  }
  // The caller owns the result; changing it affects neither the rows nor tables returned by other
  // calls.
  return out;
}

}  // namespace

// Reads a field by name, mirroring the way build stores it. For "ScrollPane" of ZgateView under
// type 1, "width" comes from the member (626.1) and "ynumadd" from more (310.9). One of the four
// member names returns the member even if no row has set it.
double ZlocEntry::get(std::string_view field) const {
  if (field == "x") return x;
  if (field == "y") return y;
  if (field == "width") return width;
  if (field == "height") return height;
  // Uses find because the method is const and a read must not add the field, as operator[] would.
  const auto it = more.find(field);
  // An unknown or misspelt field reads as 0, which can't be told apart from a stored 0 such as
  // "ynum" of ZgateView.
  return it == more.end() ? 0 : it->second;
}

// Chosen when the table is a temporary, as in ZconfigLocation::QUEST().entry("panelList"). It
// returns a copy, since a reference into the temporary would dangle once the full expression ends.
// The cast selects the const& overload below, so both share one lookup.
ZlocEntry ZlocTable::entry(std::string_view key) && { return static_cast<const ZlocTable&>(*this).entry(key); }

// For a table that the caller keeps. The reference points into that table and must not outlive it,
// nor the entry's removal from it. An unknown key gives the shared default entry, not an error, so
// has is the way to find out whether the key exists.
const ZlocEntry& ZlocTable::entry(std::string_view key) const& {
  // Static so that the reference returned for an unknown key stays valid after the call; it is
  // const because callers with unknown keys all share it.
  static const ZlocEntry empty;
  const auto it = entries.find(key);
  return it == entries.end() ? empty : it->second;
}

// Finds only rows without a field. A key that has fields, such as "chatSendText" of ZChat2View,
// gives 0 here and has to be read through entry.
double ZlocTable::number(std::string_view key) const {
  const auto it = numbers.find(key);
  return it == numbers.end() ? 0 : it->second;
}

// Looks in both maps, so true doesn't say whether to use entry or number. It does separate a
// stored 0 from an absent value: "scrollX" of ZMsg2View is 0 for types 1 and 2, and is absent for
// other types.
bool ZlocTable::has(std::string_view key) const { return entries.count(key) > 0 || numbers.count(key) > 0; }

// Keys keep the spelling of their rows: here it is "scrollpanel", while ZFriend2View has
// "scrollPanel".
ZlocTable ZconfigLocation::ZcardSelectNew2View() { return build("ZcardSelectNew2View"); }
// Mixes both kinds: the two scroll limits are plain numbers, while "chatSendText" is an entry with
// x and y.
ZlocTable ZconfigLocation::ZChat2View() { return build("ZChat2View"); }
// Holds plain numbers only, so entry gives the default entry for whatever key is asked.
ZlocTable ZconfigLocation::ZloginHeroSelView() { return build("ZloginHeroSelView"); }
ZlocTable ZconfigLocation::ZMsg2View() { return build("ZMsg2View"); }
// The scroll pane's values are plain numbers, but "ZactivityOffterBoxWrap" is an entry in which
// only y is set (67 or 57.25).
ZlocTable ZconfigLocation::ZactivitySelView() { return build("ZactivitySelView"); }
ZlocTable ZconfigLocation::ZUserInfo2View() { return build("ZUserInfo2View"); }
// Everything sits in the single entry "activity", and none of its fields is one of the four
// members. Read them with get: "oneLineNum" gives 4 for type 1 and 5 for type 2, whereas x and
// width hold just their defaults.
ZlocTable ZconfigLocation::ZCardList2View() { return build("ZCardList2View"); }
ZlocTable ZconfigLocation::ZrankView() { return build("ZrankView"); }
ZlocTable ZconfigLocation::ZgateView() { return build("ZgateView"); }
// "mallScroll" sets only y and height; its x and width stay at their defaults.
ZlocTable ZconfigLocation::ZMALL() { return build("ZMALL"); }
ZlocTable ZconfigLocation::ZreaveMaterial() { return build("ZreaveMaterial"); }
// For type 1 the position equals that of "listPos" in ZrankView (56.6, 310.45), but the rows are
// independent, and for type 2 y differs: 320 here, 310.45 there. Changing one doesn't move the
// other.
ZlocTable ZconfigLocation::Zalthetic() { return build("Zalthetic"); }
ZlocTable ZconfigLocation::ZFriend2View() { return build("ZFriend2View"); }
ZlocTable ZconfigLocation::ZREAVE_ITEM() { return build("ZREAVE_ITEM"); }
// "ZitemSelect" and "itemSelect" are two different entries: for type 1 their x is 46.85 and 0.
// "itemSelectScroll" has only extra fields, so "box_width" must be read through get and not
// through width.
ZlocTable ZconfigLocation::TROOP() { return build("TROOP"); }
// "_iconLeft" and "_iconRight" carry only an x; their y is the default of ZlocEntry.
ZlocTable ZconfigLocation::QUEST() { return build("QUEST"); }
// "cardSize" has only a size and "teamOneSuffix" only a position, so the remaining members of both
// are defaults.
ZlocTable ZconfigLocation::BATTLE() { return build("BATTLE"); }
// Under other game types only "spBar" and "epBar" remain; "expBar", for example, then reads as a
// default entry.
ZlocTable ZconfigLocation::ME() { return build("ME"); }
ZlocTable ZconfigLocation::HOME() { return build("HOME"); }
ZlocTable ZconfigLocation::TRAIN() { return build("TRAIN"); }
// Keys join a step and a part with a dot, so a caller has to pass the full text, such as
// "guildOne4.guildMask" (473, 922 for type 1). Under other game types only the three
// "emptyGuildOne" keys exist, with -10000 for both coordinates.
ZlocTable ZconfigLocation::ZGUIDE() { return build("ZGUIDE"); }
// "main" sets only y, and "box_img" only its size: 106 by 106 for type 1, 116 by 116 for type 2.
ZlocTable ZconfigLocation::ZHAPPYDRAW() { return build("ZHAPPYDRAW"); }
