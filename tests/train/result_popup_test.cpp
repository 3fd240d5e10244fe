// The training result popup: a hero training, a rebirth and an item training, each filled from its message and
// opened on top of every screen.

#include <gtest/gtest.h>

#include "ZtrainSuccess/ZtrainSuccessModel.h"
#include "train_fixture.h"

namespace {

// The fields are compared as raw HTML, so the spaces around the equals sign and the quotes must
// match the popup's markup exactly.
std::string red(const std::string& text) { return "<font color = '#ff0000'>" + text + "</font>"; }
const rt::Container& popup() { return *ZtrainSuccessView::getInstance().view(); }

}  // namespace

// In message 3007 the last two fields are the values before and after, each in the order level,
// minimum and maximum attack, minimum and maximum defence. The first group thus reads level 10,
// attack 100 to 150, defence 80 to 120.
TEST_F(TrainTest, HeroTrainingShowsFiveLinesBeforeAndAfter) {
  screen().show(hero(1, 10, 2));
  ZsockBusiness::handleMsg("3007|0|x|10`100`150`80`120|12`110`165`88`132");
  EXPECT_TRUE(popup().visible());
  // The last child is drawn last, so being at the back of the list means standing above every
  // other screen.
  EXPECT_EQ(Zconfig::gameStage()->children().back().get(), &popup());
  EXPECT_EQ(text(popup(), "heroUpSuccess"), "强化成功");
  EXPECT_EQ(text(popup(), "cardName"), hero(1, 10, 2)->getHtmlName());
  EXPECT_EQ(text(popup(), "cardLevelChange"), "英雄卡牌等级：10→" + red("12"));
  EXPECT_EQ(text(popup(), "apMinDesc"), "最小攻击：100→" + red("110"));
  EXPECT_EQ(text(popup(), "apMaxDesc"), "最大攻击：150→" + red("165"));
  EXPECT_EQ(text(popup(), "defendMinDesc"), "最小防御：80→" + red("88"));
  EXPECT_EQ(text(popup(), "defendMaxDesc"), "最大防御：120→" + red("132"));
  EXPECT_FALSE(shown(popup(), "restraintSkill"));
  EXPECT_FALSE(shown(popup(), "restraintSkillStaic"));
  // Centred on the stage.
  EXPECT_DOUBLE_EQ(popup().y(), (Zconfig::height - popup().height()) / 2);
  pressIn(popup(), "confirmBtn");
  EXPECT_FALSE(popup().visible());
}

TEST_F(TrainTest, RebirthShowsTheNewValuesAndTheRestraintSkill) {
  screen().show(hero(1, 30, 3));
  // The two fields after the result are the old and the new skill id. An old id of 0 leaves out
  // the arrow and shows the new name alone. Id 999 is not found, which leaves an empty name in its
  // red tags while the row stays visible.
  const struct {
    const char* message;
    std::string restraint;
  } cases[] = {
      {"3004|0|0|301|200|300|150|250|31", red("震慑·一重")},
      {"3004|0|301|302|200|300|150|250|31", "震慑·一重→" + red("震慑·二重")},
      {"3004|0|0|999|1|2|3|4|5", red("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Hiding first means that the visible check below proves this message opened the popup, not
    // the one before it.
    ZtrainSuccessView::getInstance().hide();
    ZsockBusiness::handleMsg(c.message);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(text(popup(), "heroUpSuccess"), "转生成功");
    EXPECT_EQ(text(popup(), "restraintSkill"), c.restraint);
    EXPECT_TRUE(shown(popup(), "restraintSkill"));
    EXPECT_TRUE(shown(popup(), "restraintSkillStaic"));
  }
  // These lines read what the last case left behind, 1|2|3|4|5: attack and defence come first and
  // the level last, unlike in 3007. A rebirth shows new values only, with no arrow.
  EXPECT_EQ(text(popup(), "cardLevelChange"), "英雄卡牌等级：" + red("5"));
  EXPECT_EQ(text(popup(), "apMinDesc"), "最小攻击：" + red("1"));
  EXPECT_EQ(text(popup(), "apMaxDesc"), "最大攻击：" + red("2"));
  EXPECT_EQ(text(popup(), "defendMinDesc"), "最小防御：" + red("3"));
  EXPECT_EQ(text(popup(), "defendMaxDesc"), "最大防御：" + red("4"));
}

TEST_F(TrainTest, ItemTrainingShowsTheLevelAndTheBonusOnly) {
  // A push that comes while another screen covers the popup opens it on top.
  screen().show(item(503, 9, 3));
  // Each group here is a level and a bonus, so level 3 with 10 becomes level 4 with 12.
  ZsockBusiness::handleMsg("3008|0|x|3`10|4`12");
  EXPECT_TRUE(popup().visible());
  EXPECT_EQ(Zconfig::gameStage()->children().back().get(), &popup());
  EXPECT_EQ(text(popup(), "heroUpSuccess"), "强化成功");
  EXPECT_EQ(text(popup(), "cardLevelChange"), "装备等级：3→" + red("4"));
  EXPECT_EQ(text(popup(), "apMinDesc"), ZitemPrototype::getPrototypeIncChangeHtmlDesc(503, 10, 12));
  // The expected text above comes from the same prototype code, so these two searches make sure
  // that it really holds both percentages.
  EXPECT_NE(text(popup(), "apMinDesc").find("10%"), std::string::npos);
  EXPECT_NE(text(popup(), "apMinDesc").find("12%"), std::string::npos);
  // The popup is one shared object, so rows that a hero result fills must be switched off for an
  // item.
  for (const char* name : {"apMaxDesc", "defendMinDesc", "defendMaxDesc", "restraintSkill", "restraintSkillStaic"})
    EXPECT_FALSE(shown(popup(), name)) << name;
  pressIn(popup(), "closeBtn");
  EXPECT_FALSE(popup().visible());
  // A push with no values opens it with zeros, never a crash.
  ZsockBusiness::handleMsg("3008|0");
  EXPECT_EQ(text(popup(), "cardLevelChange"), "装备等级：0→" + red("0"));
}
