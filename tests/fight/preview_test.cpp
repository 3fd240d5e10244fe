// The fight preview: the opponent's row as texts, the kind's tip, the fight its OK button sends, and the two
// buttons that only close it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZBattlePreview2/ZBattlePreview2Model.h"
#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "fight/fight_fixture.h"

namespace {

using Row = std::vector<std::string>;

class Preview : public FightTest {
 protected:
  static ZBattlePreview2View& view() { return ZBattlePreview2View::getInstance(); }
  static std::string text(const char* name) { return view().field(name).text(); }
};

// The rows are read by position: level at index 1, nickname at 2, minAp at 4, then won experience
// and its bonus at 5 and 6, won money and its bonus at 7 and 8, and the two losses at 9 and 10.
TEST_F(Preview, TheRowBecomesTheTextsOfTheDialog) {
  struct Case {
    const char* name;
    Row row;
    std::vector<std::string> texts;  // targetNick, winExp, winMoney, loseExp, loseMoney
  };
  // A bonus is written after its base value only when it is above zero, so "0" and "-5" both leave
  // "+120" alone. Missing or unreadable numbers read as 0 and keep their sign, which gives "-0"
  // for the lost money.
  const std::vector<Case> cases = {
      {"with bonuses",
       {"7", "12", "<b>敌</b>", "300", "200", "120", "12", "900", "50", "10", "150"},
       {"<b>敌</b>", "+120 +12", "+900 +50", "+10", "-150"}},
      {"no bonus",
       {"7", "12", "敌", "300", "200", "120", "0", "900", "0", "10", "0"},
       {"敌", "+120", "+900", "+10", "-0"}},
      {"negative bonus",
       {"7", "12", "敌", "300", "200", "120", "-5", "900", "-1", "10", "3"},
       {"敌", "+120", "+900", "+10", "-3"}},
      {"short and unreadable", {"7", "x", "敌", "", "1.5", "abc"}, {"敌", "+0", "+0", "+0", "-0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view().setParams(c.row);
    EXPECT_EQ((std::vector<std::string>{text("targetNick"), text("winExp"), text("winMoney"), text("loseExp"),
                                        text("loseMoney")}),
              c.texts);
  }
  // The nickname shows as it was sent, markup and all.
  view().setParams(cases[0].row);
  // As plain text the tags show as characters, so a nickname cannot style the dialog.
  EXPECT_FALSE(view().field("targetNick").isHtml());
  EXPECT_EQ(view().level, 12u);
  EXPECT_EQ(view().minAp, 200);
}

TEST_F(Preview, ShowOpensTheDialogForItsKindWithTheKindsTip) {
  view().setParams({"7", "12", "敌", "300", "200", "120", "12", "900", "50", "10", "150"});
  view().show(1);
  const auto& v = *view().view();
  EXPECT_TRUE(v.visible());
  EXPECT_EQ(v.parent(), Zconfig::gameStage().get());
  // The last child of the stage is drawn on top, so the dialog covers the rest of the frame.
  EXPECT_EQ(Zconfig::gameStage()->getChildAt(Zconfig::gameStage()->numChildren() - 1), &v);
  EXPECT_DOUBLE_EQ(v.x(), (640 - v.width()) / 2);
  EXPECT_DOUBLE_EQ(v.y(), ZBattlePreview2View::Y);
  EXPECT_EQ(text("myNick"), "逍遥子");
  EXPECT_EQ(text("winTips"), "通过讨伐可获得装备");
  // The dialog is still open here: a second show switches the kind and its tip without a hide in
  // between.
  view().show(2);
  EXPECT_EQ(text("winTips"), "通过神器可获得材料");
  EXPECT_EQ(ZBattlePreview2Model::getInstance().getType(), 2);
}

TEST_F(Preview, AnUnknownKindLeavesTheDialogAsItWas) {
  view().show(3);
  EXPECT_FALSE(view().view()->visible());
  // No kind has been shown yet in this test, so the type is still 0. Further down it stays at 1,
  // the last known kind.
  EXPECT_EQ(ZBattlePreview2Model::getInstance().getType(), 0);
  view().show(1);
  view().hide();
  view().show(0);
  EXPECT_FALSE(view().view()->visible());
  EXPECT_EQ(ZBattlePreview2Model::getInstance().getType(), 1);
  EXPECT_EQ(text("winTips"), "通过讨伐可获得装备");
  // The model keeps its tip for a kind it has none for.
  ZBattlePreview2Model::getInstance().setType(9);
  EXPECT_EQ(ZBattlePreview2Model::getInstance().getWinTips(), "通过讨伐可获得装备");
}

TEST_F(Preview, OkSendsTheItemFightAndCloses) {
  enableClickSound();
  // The target of the fight comes from this model and not from the dialog's row: puid 4242 becomes
  // "5003|4242".
  ZReaveItem2Model::getInstance().setPuid(4242);
  view().show(1);
  clickOn(*view().view(), "btnOk");
  EXPECT_EQ(texts(), (std::vector<std::string>{"5003|4242"}));
  EXPECT_FALSE(view().view()->visible());
  EXPECT_EQ(clickSounds(), 1);
}

TEST_F(Preview, CancelAndCloseSendNothing) {
  enableClickSound();
  for (const char* button : {"btnCancel", "btnClose"}) {
    SCOPED_TRACE(button);
    // The dialog is opened again for the second button, because the first one has closed it.
    view().show(1);
    clickOn(*view().view(), button);
    EXPECT_FALSE(view().view()->visible());
  }
  // The requests are collected over both buttons, and so are the two click sounds, one for each.
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(clickSounds(), 2);
}

TEST_F(Preview, TheFrameMovesItOffTheStageAndBack) {
  view().show(1);
  // The place is noted before the move, because the frame shifts the dialog by an offset from
  // where it stands and has to bring it back to exactly this x.
  const double x = view().view()->x();
  ZMainUi2View::getInstance().moveOut();
  EXPECT_DOUBLE_EQ(view().view()->x(), x + Zconfig::moveOutOffsetX);
  ZMainUi2View::getInstance().moveIn();
  EXPECT_DOUBLE_EQ(view().view()->x(), x);
  ZMainUi2View::getInstance().hideAll();
  EXPECT_FALSE(view().view()->visible());
}

}  // namespace
