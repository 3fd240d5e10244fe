// The guides' steps: started by the server's pushes, shown when the features call with the step of the
// counter, and ended by the end messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guide_fixture.h"

namespace {

using S = std::vector<std::string>;

struct PushCase {
  std::string message;
  bool mainShown;
  bool itemEnabled;
  bool materialEnabled;
};

TEST_F(GuideTest, PushesStartTheGuidesOnlyWithResultZero) {
  const PushCase cases[] = {
      {"2022|0", true, false, false},   {"2022|1", false, false, false}, {"2026|0", false, true, false},
      {"2026|-1", false, false, false}, {"2027|0", false, false, true},  {"2027|3", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The cases share one process, so each checks only what its own push changes.
    const bool itemBefore = model().haveToDoReaveItemGuide();
    const bool materialBefore = model().haveToDoReaveMaterialGuide();
    const int counterBefore = model().getNowGuild();
    ZsockBusiness::handleMsg(c.message);
    EXPECT_EQ(model().getNowGuild(), c.mainShown ? 2 : counterBefore);
    EXPECT_EQ(model().haveToDoReaveItemGuide(), itemBefore || c.itemEnabled);
    EXPECT_EQ(model().haveToDoReaveMaterialGuide(), materialBefore || c.materialEnabled);
    if (c.mainShown) {
      EXPECT_TRUE(overlayUp());
      EXPECT_EQ(hole(), (std::vector<double>{170, 921, 40}));
      EXPECT_EQ(view().benginerDesc().text(), ZconfigLang::ZGUIDE_DESC1);
      EXPECT_TRUE(view().guildDialog()->visible());
      view().finishGuild();
    }
    EXPECT_FALSE(overlayUp());
  }
  EXPECT_EQ(sent(), S{});
}

TEST_F(GuideTest, TheFirstGameTypeReadsItsOwnAnchors) {
  Zconfig::gameType = 1;
  model().initZbeginnerGuildModel();
  Zconfig::gameType = 2;
  const auto step = model().getNowGuildOne();
  ASSERT_TRUE(step);
  EXPECT_EQ(std::vector<double>({step->guildDescX, step->guildDescY, step->guildArrowX, step->guildArrowY,
                                 step->guildMaskX, step->guildMaskY}),
            std::vector<double>({0, 300, 120, 700, 166, 926}));
}

// One moment of the main walk: the triggers a feature makes, then what the overlay shows.
struct WalkStep {
  const char* moment;
  std::vector<int> triggers;
  std::vector<double> hole;  // x, y, radius of the step drawn; empty when nothing new is drawn
  bool dialogShown;
  int counterAfter;
};

TEST_F(GuideTest, TheMainGuideWalksFromTheQuestButtonToTheTroopAndEnds) {
  ZsockBusiness::handleMsg("2022|0");
  ASSERT_EQ(model().getNowGuild(), 2);
  const WalkStep walk[] = {
      {"quest button", {2, 9, 10}, {527, 678, 100}, true, 3},
      {"quest button again", {2, 9, 10}, {}, true, 3},
      {"a draw answer at 3", {3}, {527, 678, 100}, true, 4},
      {"a draw answer at 4", {4}, {466, 926, 40}, true, 5},
      {"a draw answer past 4", {4}, {}, true, 5},
      {"troop button", {5, 8}, {260, 190, 60}, true, 6},
      {"a seat box", {6}, {250, 502, 150}, false, 7},
      {"the empty seat's hero card", {7}, {542, 312, 60}, false, 8},
      {"troop button after seating", {5, 8}, {170, 921, 40}, true, 9},
  };
  for (const auto& w : walk) {
    SCOPED_TRACE(w.moment);
    const auto holeBefore = hole();
    for (int n : w.triggers) control().doBenginnerGuild(n);
    EXPECT_TRUE(overlayUp());
    EXPECT_EQ(hole(), w.hole.empty() ? holeBefore : w.hole);
    EXPECT_EQ(holes(), 1);
    EXPECT_EQ(view().guildDialog()->visible(), w.dialogShown);
    EXPECT_EQ(model().getNowGuild(), w.counterAfter);
    EXPECT_FALSE(model().getIsFinishGuild());
  }
  EXPECT_EQ(sent(), S{});

  // The last quest tap draws the empty step, ends the guide (one 2022 to the server) and deletes it at once.
  for (int n : {2, 9, 10}) control().doBenginnerGuild(n);
  EXPECT_EQ(sent(), S{"2022"});
  EXPECT_TRUE(model().getIsFinishGuild());
  EXPECT_EQ(model().getNowGuild(), 0);
  EXPECT_FALSE(model().getNowGuildOne());
  EXPECT_FALSE(overlayUp());

  // From then on nothing shows and nothing is sent, not even after a new start from the server.
  for (int n = 0; n <= 10; ++n) control().doBenginnerGuild(n);
  ZsockBusiness::handleMsg("2022|0");
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(model().getNowGuild(), 0);
  EXPECT_EQ(sent(), S{});
}

TEST_F(GuideTest, CallsWithoutStepsShowNothingAndAClearedListResumesAtItsCounter) {
  control().doBenginnerGuild(1);
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(model().getNowGuild(), 1);

  ZsockBusiness::handleMsg("2022|0");
  control().doBenginnerGuild(2);
  ASSERT_EQ(model().getNowGuild(), 3);
  view().finishGuild();

  // The model reset keeps the counter; the triggers find no step until the next start.
  ZsockBusiness::handleMsg("2025|0");
  control().doBenginnerGuild(3);
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(model().getNowGuild(), 3);

  // The new start builds the nine steps again; its own trigger 1 is not the counter, a draw answer is.
  ZsockBusiness::handleMsg("2022|0");
  EXPECT_FALSE(overlayUp());
  control().doBenginnerGuild(3);
  EXPECT_TRUE(overlayUp());
  EXPECT_EQ(hole(), (std::vector<double>{527, 678, 100}));
  EXPECT_EQ(model().getNowGuild(), 4);

  // A start while the steps are still there keeps one set of nine.
  model().initZbeginnerGuildModel();
  for (int n : {4, 5, 6, 7, 8}) control().doBenginnerGuild(n);
  EXPECT_EQ(model().getNowGuild(), 9);
  EXPECT_EQ(sent(), S{});
  control().doBenginnerGuild(9);
  EXPECT_TRUE(model().getIsFinishGuild());
  EXPECT_EQ(sent(), S{"2022"});
}

TEST_F(GuideTest, ThePlunderGuideShowsItsOneStepUntilItsFightButton) {
  control().doReaveItemGuideIfNeed();
  control().finishReaveItemGuide();
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(sent(), S{});

  ZsockBusiness::handleMsg("2026|0");
  for (int i = 0; i < 3; ++i) control().doReaveItemGuideIfNeed();
  EXPECT_TRUE(overlayUp());
  EXPECT_EQ(hole(), (std::vector<double>{547, 462, 80}));
  EXPECT_EQ(view().benginerDesc().text(), ZconfigLang::ZGUIDE_REAVE_ITEM_DESC1);
  ASSERT_TRUE(model().getNowGuildOne("reave_item"));
  EXPECT_EQ(model().getNowGuildOne("reave_item")->guildId, 1);

  control().finishReaveItemGuide();
  EXPECT_FALSE(overlayUp());
  EXPECT_FALSE(model().haveToDoReaveItemGuide());
  EXPECT_EQ(sent(), S{"2026"});

  // Enabled again later, it shows its step again.
  ZsockBusiness::handleMsg("2026|0");
  control().doReaveItemGuideIfNeed();
  EXPECT_EQ(hole(), (std::vector<double>{547, 462, 80}));
  EXPECT_TRUE(overlayUp());
}

TEST_F(GuideTest, TheFragmentGuideWalksItsThreeStepsAndRepeatsTheLast) {
  control().doReaveMaterialGuideIfNeed();
  EXPECT_FALSE(overlayUp());

  ZsockBusiness::handleMsg("2027|0");
  const std::vector<double> holes[] = {{321, 313, 80}, {175, 805, 100}, {547, 320, 80}, {547, 320, 80}};
  const bool dialogs[] = {true, false, true, true};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    control().doReaveMaterialGuideIfNeed();
    EXPECT_EQ(hole(), holes[i]);
    EXPECT_EQ(view().guildDialog()->visible(), dialogs[i]);
  }

  // The plunder guide's end leaves the fragment guide's step up; its own end removes it and tells the server.
  control().finishReaveItemGuide();
  EXPECT_TRUE(overlayUp());
  control().finishReaveMaterialGuide();
  control().finishReaveMaterialGuide();
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(sent(), S{"2027"});

  // Enabled again, it goes on at its last step.
  ZsockBusiness::handleMsg("2027|0");
  control().doReaveMaterialGuideIfNeed();
  EXPECT_EQ(hole(), (std::vector<double>{547, 320, 80}));
}

TEST_F(GuideTest, AFragmentStepDuringTheMainGuideReplacesItsHoleWithoutMovingItsCounter) {
  ZsockBusiness::handleMsg("2022|0");
  ZsockBusiness::handleMsg("2027|0");
  control().doReaveMaterialGuideIfNeed();
  EXPECT_EQ(hole(), (std::vector<double>{321, 313, 80}));
  EXPECT_EQ(holes(), 1);
  EXPECT_EQ(model().getNowGuild(), 2);
  control().doBenginnerGuild(2);
  EXPECT_EQ(hole(), (std::vector<double>{527, 678, 100}));
  EXPECT_EQ(holes(), 1);
}

}  // namespace
