// The overlay: above everything in the root container, a tap inside its hole reaches the control beneath and
// a tap anywhere else is taken without effect.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "guide_fixture.h"
#include "runtime/render.h"

namespace {

// A control under the overlay that covers the whole stage and counts its clicks.
struct Beneath {
  std::shared_ptr<rt::Shape> shape = std::make_shared<rt::Shape>();
  int clicks = 0;
  rt::Connection token;
  Beneath() {
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, 640, 960);
    shape->graphics().endFill();
    token = shape->on(rt::ev::Click, [this](rt::Event&) { ++clicks; });
  }
};

class OverlayTest : public GuideTest {
 protected:
  void tapAt(double x, double y) {
    rt.stage.pointerDown(x, y);
    rt.stage.pointerUp(x, y);
  }
};

struct TapCase {
  const char* where;
  double x, y;
  bool reaches;
};

TEST_F(OverlayTest, OnlyTapsInsideTheHoleReachTheControlBeneath) {
  Beneath beneath;
  Zconfig::gameStage()->addChild(beneath.shape);
  ZsockBusiness::handleMsg("2022|0");  // step 1: hole at (170, 921), radius 40; arrow at (130, 730)
  ASSERT_TRUE(overlayUp());
  const TapCase cases[] = {
      {"the hole's centre", 170, 921, true},
      {"just inside its edge", 170 + 38, 921, true},
      {"just outside its edge", 170 + 42, 921, false},
      {"the dark stage", 600, 40, false},
      {"the dialog", 300, 360, false},
      {"the arrow", 175, 760, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const int before = beneath.clicks;
    tapAt(c.x, c.y);
    EXPECT_EQ(beneath.clicks - before, c.reaches ? 1 : 0);
  }

  // Once the overlay is gone every tap reaches the control again.
  view().finishGuild();
  const int before = beneath.clicks;
  tapAt(600, 40);
  EXPECT_EQ(beneath.clicks - before, 1);
}

TEST_F(OverlayTest, ItLiesAboveTheRootWithTheArrowOnTopAndLaterViewsAboveIt) {
  auto& root = *Zconfig::gameStage();
  ZsockBusiness::handleMsg("2022|0");
  auto screen = rt::makeContainer("screenOpenedLater");
  root.addChild(screen);
  control().doBenginnerGuild(2);  // the step drawn after the screen opened is raised above it
  const auto n = root.numChildren();
  ASSERT_GE(n, 4);
  EXPECT_EQ(root.getChildAt(n - 1), view().beginnerArrow().get());
  EXPECT_EQ(root.getChildAt(n - 2), view().guildDialog().get());
  EXPECT_EQ(root.getChildAt(n - 3), view().maskSprite().get());
  EXPECT_DOUBLE_EQ(view().maskSprite()->alpha(), 0.7);
  EXPECT_EQ(view().beginnerArrow()->x(), 482);
  EXPECT_EQ(view().guildDialog()->y(), 120);

  // A popup added afterwards lies above the mask and takes its taps.
  Beneath popup;
  root.addChild(popup.shape);
  tapAt(600, 40);
  EXPECT_EQ(popup.clicks, 1);
}

TEST_F(OverlayTest, TheStageShowsUnchangedInTheHoleAndAtThirtyPercentAroundIt) {
  Beneath white;
  white.shape->graphics().clear();
  white.shape->graphics().beginFill(0xFFFFFF);
  white.shape->graphics().drawRect(0, 0, 640, 960);
  white.shape->graphics().endFill();
  Zconfig::gameStage()->addChild(white.shape);
  ZsockBusiness::handleMsg("2022|0");
  rt::Renderer renderer;
  renderer.render(rt.stage);
  const auto grey = [&](int x, int y) { return int(renderer.pixel(x, y) & 0xFF); };
  EXPECT_EQ(grey(170, 921), 0xFF);
  EXPECT_NEAR(grey(600, 40), 0xFF * 0.3, 2);
  EXPECT_NEAR(grey(170 + 60, 921), 0xFF * 0.3, 2);
}

TEST_F(OverlayTest, NoStepsDialogOrArrowLiesOverItsOwnHole) {
  // The dialog and the arrow take taps: wherever they lie over a step's hole, the control there cannot be
  // reached. Taps across the inner part of each hole of the three guides must all get through.
  Beneath beneath;
  Zconfig::gameStage()->addChild(beneath.shape);
  auto checkHole = [&](const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(overlayUp());
    const auto h = hole();
    for (int k = 0; k < 8; ++k) {
      for (double part : {0.0, 0.4, 0.7}) {
        const double angle = k * std::numbers::pi / 4;
        const double x = h[0] + part * h[2] * std::cos(angle), y = h[1] + part * h[2] * std::sin(angle);
        const int before = beneath.clicks;
        tapAt(x, y);
        EXPECT_EQ(beneath.clicks - before, 1) << "a tap at (" << x << ", " << y << ") was taken";
      }
    }
  };
  ZsockBusiness::handleMsg("2022|0");
  checkHole("main step 1");
  for (int n = 2; n <= 8; ++n) {
    control().doBenginnerGuild(n);
    checkHole("main step " + std::to_string(n));
  }
  model().enableReaveItemGuide();
  control().doReaveItemGuideIfNeed();
  checkHole("plunder step");
  model().enableReaveMaterialGuide();
  for (int n = 1; n <= 3; ++n) {
    control().doReaveMaterialGuideIfNeed();
    checkHole("fragment step " + std::to_string(n));
  }
}

TEST_F(OverlayTest, FinishingWithNothingUpChangesNothing) {
  auto& root = *Zconfig::gameStage();
  root.addChild(rt::makeContainer("home"));
  const auto n = root.numChildren();
  view().finishGuild();
  EXPECT_EQ(root.numChildren(), n);
  EXPECT_FALSE(overlayUp());
}

}  // namespace
