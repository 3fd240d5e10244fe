// Layout tables by game type.

#include <type_traits>

#include "config/ZconfigLocation.h"
#include "config_fixture.h"

// Getters return a table by value, so a caller may change its own copy. The test edits one table
// and then reads a fresh one, which would show the edits if the getter handed out shared data.
TEST_F(ConfigTest, EachReadBuildsANewTable) {
  ZlocTable first = ZconfigLocation::QUEST();
  const ZlocTable second = ZconfigLocation::QUEST();
  EXPECT_NE(&first, &second);
  // Changes both halves of the table, an existing entry and a new number, so that sharing in
  // either map would show up in the third read.
  first.entries["panelList"].x = 999;
  first.numbers["extra"] = 1;
  const ZlocTable third = ZconfigLocation::QUEST();
  EXPECT_EQ(third.entry("panelList").x, second.entry("panelList").x);
  EXPECT_FALSE(third.has("extra"));
  // A getter's table lives until the end of the statement: what a reader keeps of it is a copy.
  static_assert(std::is_same_v<decltype(ZconfigLocation::QUEST().entry("panelList")), ZlocEntry>);
  // On a named table, entry() gives a reference into that table, so it must not be used after the
  // table is gone; on a temporary, as asserted above, it gives a copy.
  static_assert(std::is_same_v<decltype(third.entry("panelList")), const ZlocEntry&>);
  // Binding a const reference to the returned copy extends the copy's life to the end of the
  // scope. Had entry() returned a reference here, it would point into a table already destroyed.
  const ZlocEntry& kept = ZconfigLocation::QUEST().entry("panelList");
  EXPECT_EQ(kept.x, second.entry("panelList").x);
}

TEST_F(ConfigTest, GuideHasThirtyNineAnchorsForEitherGameType) {
  for (int type : {1, 2}) {
    useSwitches(3, type);
    const ZlocTable guide = ZconfigLocation::ZGUIDE();
    EXPECT_EQ(guide.size(), 39u) << type;
    for (const char* part : {"guildDesc", "guildArrow", "guildMask"}) {
      // Anchor keys are the step name and the part name joined by a dot, for example
      // "emptyGuildOne.guildMask". The empty step places all three parts at -10000 on both axes.
      const ZlocEntry& e = guide.entry(std::string("emptyGuildOne.") + part);
      EXPECT_EQ(e.x, -10000);
      EXPECT_EQ(e.y, -10000);
    }
  }
  // Another game type has no per-type anchors, only the empty step's.
  useSwitches(3, 5);
  // The 39 anchors of types 1 and 2 are these 3 of the empty step plus 36 that belong to the game
  // type.
  EXPECT_EQ(ZconfigLocation::ZGUIDE().size(), 3u);
  EXPECT_EQ(ZconfigLocation::ZGUIDE().entry("emptyGuildOne.guildMask").x, -10000);
}

// Sets no switches, so it reads the table of the starting game type. The expected 5 is the type 2
// value; type 1 gives 4.
TEST_F(ConfigTest, CatalogueTableHasTheSingleKeyActivity) {
  const ZlocTable t = ZconfigLocation::ZCardList2View();
  EXPECT_EQ(t.size(), 1u);
  EXPECT_TRUE(t.has("activity"));
  EXPECT_EQ(t.entry("activity").get("oneLineNum"), 5);
}

// Each row names a getter, a key and a field with the value for either game type. Rows with equal
// values, such as guildDesc y at 300, pin numbers that must stay the same for both types.
TEST_F(ConfigTest, TellingValuesDifferByGameType) {
  struct Case {
    ZlocTable (*getter)();
    const char* key;
    const char* field;
    double type1;
    double type2;
  };
  const Case cases[] = {
      {ZconfigLocation::ZCardList2View, "activity", "oneLineNum", 4, 5},
      {ZconfigLocation::ZCardList2View, "activity", "xInc", 150, 123.95},
      {ZconfigLocation::ZCardList2View, "activity", "yInc", 171.05, 149},
      {ZconfigLocation::ZcardSelectNew2View, "cardImgLoader", "width", 55.1, 120},
      {ZconfigLocation::ZcardSelectNew2View, "cardImgLoader", "height", 56.05, 120},
      {ZconfigLocation::TRAIN, "ZtrainSuccessViewCardImg", "width", 98.85, 120},
      {ZconfigLocation::TRAIN, "ZtrainSuccessViewCardImg", "height", 101.85, 120},
      {ZconfigLocation::TROOP, "itemSelectScroll", "maxX", 0, 0},
      {ZconfigLocation::TROOP, "itemSelectScroll", "box_width", 124, 120},
      {ZconfigLocation::TROOP, "ZitemSelect", "width_suffix", 10, 4},
      {ZconfigLocation::BATTLE, "cardSize", "width", 320, 424},
      {ZconfigLocation::BATTLE, "cardSize", "height", 400, 508},
      {ZconfigLocation::BATTLE, "teamOneSuffix", "x", 5, 50},
      {ZconfigLocation::BATTLE, "teamOneSuffix", "y", 15, 100},
      {ZconfigLocation::ZgateView, "ScrollPane", "ynumadd", 310.9, 650},
      {ZconfigLocation::ZgateView, "ScrollPane", "xnum", 33.65, 0},
      {ZconfigLocation::ZHAPPYDRAW, "main", "y", 200, 200},
      {ZconfigLocation::ZHAPPYDRAW, "box_img", "width", 106, 116},
      {ZconfigLocation::ZGUIDE, "guildOne1.guildDesc", "y", 300, 300},
      {ZconfigLocation::ZGUIDE, "guildOne1.guildArrow", "x", 120, 130},
      {ZconfigLocation::ZGUIDE, "guildOne1.guildMask", "y", 926, 921},
      {ZconfigLocation::ZGUIDE, "reaveMaterialGuideOne3.guildMask", "x", 497, 547},
      {ZconfigLocation::ME, "ZNickSetNick", "x", 167.85, 181.95},
      {ZconfigLocation::ME, "ZJoinLoginAccount", "y", 387, 387},
      {ZconfigLocation::ZREAVE_ITEM, "enemyScrollPanel", "y", 378.4, 319.85},
      {ZconfigLocation::ZFriend2View, "ZAddFriend2ViewScrollPanel", "height", 620, 658.8},
  };
  for (int type : {1, 2}) {
    useSwitches(3, type);
    for (const auto& c : cases) {
      // The getter is called again for each row, after useSwitches has set the type, because a
      // table takes its values from the game type at the time it is built. The comparison allows
      // for rounding in fractions such as 123.95.
      EXPECT_DOUBLE_EQ(c.getter().entry(c.key).get(c.field), type == 1 ? c.type1 : c.type2)
          << c.key << "." << c.field << " type " << type;
    }
    const ZlocTable chat = ZconfigLocation::ZChat2View();
    EXPECT_DOUBLE_EQ(chat.number("_minScrollY"), type == 1 ? 213.85 : 143.85);
    EXPECT_DOUBLE_EQ(chat.number("_maxScrollY"), type == 1 ? 627.4 : 657.4);
    EXPECT_DOUBLE_EQ(ZconfigLocation::ZloginHeroSelView().number("showCardAddY"), type == 1 ? 705 : 738);
  }
}

// Covers a miss at each level: an unknown entry, an unknown number and an unknown field of a known
// entry all read as 0. A reader that must tell a missing key from a real zero has to ask has()
// first.
TEST_F(ConfigTest, MissingKeysReadAsZeroInsteadOfFailing) {
  const ZlocTable t = ZconfigLocation::QUEST();
  EXPECT_FALSE(t.has("noSuchKey"));
  EXPECT_EQ(t.entry("noSuchKey").x, 0);
  EXPECT_EQ(t.number("noSuchKey"), 0);
  EXPECT_EQ(t.entry("panelList").get("noSuchField"), 0);
}
