// Staging: a full screen opened in the frame, the star row, and a content put into a list view.

#include <gtest/gtest.h>

#include <memory>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "runtime/display.h"
#include "scroll/Scroll.h"
#include "support/test_runtime.h"

namespace {

// Checks how Zshow stages a screen, lights a star row and fills a list view, all on real display
// objects. The game stage is reached through Zconfig and outlives a single test, so SetUp() hangs
// it under this test's own runtime stage. TearDown() takes it off again and clears realStage while
// rt still exists, since both would otherwise refer to a stage that dies with the fixture.
class ZshowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.stage.addChild(Zconfig::gameStage());
    Zconfig::realStage = &rt.stage;
  }
  void TearDown() override {
    Zconfig::realStage = nullptr;
    Zconfig::gameStage()->removeFromParent();
  }

  rt::test::TestRuntime rt;
};

TEST_F(ZshowTest, ShowStageOpensTheScreenUnderTheFrame) {
  rt::Container& root = *Zconfig::gameStage();
  ZMainUi2View& frame = ZMainUi2View::getInstance();
  ZHome2View::getInstance().show();
  ASSERT_TRUE(ZHome2View::getInstance().view()->visible());

  auto screen = rt::makeContainer("someScreen");
  screen->setVisible(false);
  // Hidden first, so that the visible bar checked below can only come from showStage().
  frame.hideNoticeBar();
  Zshow::showStage(*screen);
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible()) << "every other screen is hidden";
  EXPECT_TRUE(screen->visible());
  ASSERT_EQ(screen->parent(), &root);
  // With the next check this fixes the top of the stack: frame last, screen right beneath it.
  EXPECT_EQ(root.getChildIndex(frame.view().get()), root.getChildIndex(screen.get()) + 1);
  EXPECT_EQ(root.getChildAt(root.numChildren() - 1), frame.view().get());
  EXPECT_TRUE(frame.noticeBar().visible());

  // Opening it again keeps the order; without the notice bar it ends hidden.
  Zshow::showStageNotNoticeBar(*screen);
  EXPECT_EQ(root.getChildIndex(frame.view().get()), root.getChildIndex(screen.get()) + 1);
  EXPECT_FALSE(frame.noticeBar().visible());

  Zshow::showStageNotSendExitChat(*screen);
  EXPECT_TRUE(frame.noticeBar().visible());
  EXPECT_EQ(root.getChildAt(root.numChildren() - 1), frame.view().get());
}

TEST_F(ZshowTest, ShowStarShowsTheFirstN) {
  std::shared_ptr<rt::DisplayObject> s[5];
  for (auto& star : s) star = rt::makeContainer();
  for (int n : {-1, 0, 1, 3, 5, 7}) {
    // Odd n starts with all stars hidden and even n with all shown, so showStar() has to switch
    // both ways: n 3 must turn three on, n 0 must turn all five off.
    for (auto& star : s) star->setVisible(n % 2 == 0);  // whatever the stars showed before
    Zshow::showStar(*s[0], *s[1], *s[2], *s[3], *s[4], n);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s[i]->visible(), n >= i + 1) << "n " << n << ", star " << i + 1;
  }
}

TEST_F(ZshowTest, SetScrollPaneGivesAWindowWiderThanAsked) {
  auto scroll = std::make_shared<Scroll>();
  auto content = rt::makeContainer("rows");
  Zshow::setScrollPane(*scroll, content, 12, 34, 500, 300.001, Zshow::Paging::On);
  EXPECT_EQ(scroll->viewPort(), content);
  EXPECT_EQ(content->parent(), scroll.get());
  EXPECT_EQ(scroll->x(), 12);
  EXPECT_EQ(scroll->y(), 34);
  // Only the width grows, 500 asked and 600 given; the height stays exactly as passed.
  EXPECT_EQ(scroll->width(), 600);
  EXPECT_EQ(scroll->height(), 300.001);
  EXPECT_EQ(scroll->scaleX(), 1);
  EXPECT_TRUE(scroll->pageScrollingEnabled);

  auto plain = std::make_shared<Scroll>();
  // Without the last argument paging is off.
  Zshow::setScrollPane(*plain, rt::makeContainer(), 0, 0, 100, 100);
  EXPECT_FALSE(plain->pageScrollingEnabled);
}

}  // namespace
