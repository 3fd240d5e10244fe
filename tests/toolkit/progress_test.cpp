// The progress bar: geometry, the mask that cuts the bar, and the caption.

#include <cmath>

#include "common/ZProgressBar.h"
#include "runtime/render.h"
#include "toolkit_fixture.h"

namespace {

// Draws a filled rectangle from its own origin, so a shape's width and height are exactly the
// numbers the geometry cases use.
std::shared_ptr<rt::Shape> rect(double w, double h, rt::Color c) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(c);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

constexpr rt::Color kBg = 0x404040, kBar = 0xFF0000;

}  // namespace

// Offsets are half the size difference, floored: a 181 wide bar gives 9.5 and lands on 9. The 205
// case gives -2.5 and must land on -3, which truncation towards zero would get wrong.
TEST_F(ToolkitTest, BarIsCentredOnItsBackgroundInWholePixels) {
  struct Case {
    double barW, barH;
    double x, y;
  } cases[] = {{180, 10, 10, 5}, {181, 11, 9, 4}, {200, 20, 0, 0}, {205, 25, -3, -3}, {180.6, 10.4, 9, 4}};
  for (const auto& c : cases) {
    ZProgressBar bar(rect(c.barW, c.barH, kBar), rect(200, 20, kBg));
    EXPECT_EQ(bar.bar().x(), c.x) << c.barW;
    EXPECT_EQ(bar.bar().y(), c.y) << c.barH;
    EXPECT_EQ(bar.bar().mask().get(), &bar.barMask());
    EXPECT_EQ(bar.numChildren(), 4);
  }
}

TEST_F(ToolkitTest, ProgressIsClampedAndCutsTheBarAtTheMasksEdge) {
  auto bar = std::make_shared<ZProgressBar>(rect(180, 10, kBar), rect(200, 20, kBg));
  bar->setPos(100, 100);
  rt.stage.addChild(bar);
  rt::Renderer renderer;
  // Renders afresh on each call, then samples column x of the bar's own space, since it stands at
  // 100 on the stage. Row 110 runs through the red strip, which covers 105 to 115.
  auto red = [&](int x) {
    renderer.render(rt.stage);
    return (renderer.pixel(100 + x, 110) & 0xFFFFFF) == kBar;
  };
  // The mask is measured against the 200 wide background, not the 180 wide bar: 0.5 gives 100, and
  // 0.04 gives 8, short of the red that starts at 10.
  struct Case {
    double v, progress, maskWidth;
    std::vector<int> redAt, notRedAt;
  } cases[] = {
      {-0.5, 0, 0, {}, {11, 100, 185}},
      {0.5, 0.5, 100, {11, 99}, {101, 185}},
      {1.7, 1, 200, {11, 100, 189}, {5, 195}},  // the bar itself ends at 190
      {0.04, 0.04, 8, {}, {9, 11}},             // not yet past the bar's left edge at 10
      {0.1, 0.1, 20, {11, 19}, {21}},
      {std::nan(""), 0, 0, {}, {11, 100}},
  };
  for (const auto& c : cases) {
    // One bar serves all cases, so the mask must shrink as well as grow, as from 200 down to 8.
    bar->setProgress(c.v);
    EXPECT_EQ(bar->progress(), c.progress) << c.v;
    EXPECT_NEAR(bar->barMask().getBounds(bar.get()).width, c.maskWidth, 1e-9) << c.v;
    for (int x : c.redAt) EXPECT_TRUE(red(x)) << c.v << " at " << x;
    for (int x : c.notRedAt) EXPECT_FALSE(red(x)) << c.v << " at " << x;
  }
}

TEST_F(ToolkitTest, CaptionIsEmptyUntilSetAndCentredOnItsOwnHeight) {
  ZProgressBar bar(rect(180, 10, kBar), rect(200, 40, kBg));
  auto& caption = bar.caption();
  EXPECT_EQ(caption.text(), "");
  EXPECT_EQ(caption.boxWidth(), 200);
  EXPECT_EQ(caption.format().align, rt::TextAlign::Center);
  EXPECT_EQ(caption.format().color, 0xFFFFFFu);
  EXPECT_EQ(caption.format().size, 22);

  bar.setString("40%");
  // The line height is read from the field, so the check holds whatever the font's metrics are.
  const double one = caption.textHeight();
  EXPECT_NEAR(caption.y(), (40 - one) / 2 - 2, 1e-9);
  // A second line makes the caption taller, so y has to be worked out again on each setString.
  bar.setString("15/30\n经验");
  EXPECT_GT(caption.textHeight(), one);
  EXPECT_NEAR(caption.y(), (40 - caption.textHeight()) / 2 - 2, 1e-9);
}
