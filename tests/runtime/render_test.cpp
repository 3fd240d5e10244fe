// Pixels of the rendered stage: masks, scroll rectangles, colour matrices, holes, alpha, text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "runtime/render.h"
#include "support/test_runtime.h"

namespace {

// Position comes from setPos and the drawing starts at the shape's origin, so a test can move the
// box without redrawing it.
std::shared_ptr<rt::Shape> box(rt::Color c, double w, double h, double x = 0, double y = 0) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(c);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setPos(x, y);
  return s;
}

// The alpha byte is dropped, so expected values can be written as plain 0xRRGGBB.
uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

struct Fixture {
  rt::test::TestRuntime r;
  rt::Renderer renderer;
  // The stage is rendered again on every call, so a change made between two calls shows in the
  // second.
  uint32_t at(int x, int y) {
    renderer.render(r.stage);
    return rgb(renderer.pixel(x, y));
  }
};

TEST(Render, MaskShowsOnlyItsFilledArea) {
  Fixture f;
  auto red = box(0xFF0000, 200, 200);
  auto m = std::make_shared<rt::Shape>();
  m->graphics().beginFill(0xFFFFFF);
  // The circle spans 50 to 150 on both axes, so (190, 100) is inside the red box but outside the
  // mask. At the centre the mask's own white must not appear, only the red under it.
  m->graphics().drawCircle(100, 100, 50);
  f.r.stage.addChild(red);
  f.r.stage.addChild(m);
  red->setMask(m);
  EXPECT_EQ(f.at(100, 100), 0xFF0000u);
  EXPECT_EQ(f.at(10, 10), 0x000000u);  // outside the circle
  EXPECT_EQ(f.at(190, 100), 0x000000u);
  red->setMask(nullptr);
  EXPECT_EQ(f.at(10, 10), 0xFF0000u);
  EXPECT_EQ(f.at(100, 100), 0xFFFFFFu);  // the former mask is drawn again
}

TEST(Render, GreyColourMatrixUsesLuminanceWeights) {
  struct Case {
    rt::Color in;
    uint32_t out;
  };
  // 0.3086 * 255 = 78.7, 0.6094 * 255 = 155.4, 0.082 * 255 = 20.9.
  for (auto c :
       {Case{0xFF0000, 0x4F4F4F}, Case{0x00FF00, 0x9B9B9B}, Case{0x0000FF, 0x151515}, Case{0xFFFFFF, 0xFFFFFF}}) {
    // A new stage for each colour keeps the boxes of earlier cases out of the picture.
    Fixture f;
    auto b = box(c.in, 50, 50, 10, 10);
    b->setFilters({rt::ColorMatrixFilter::grey()});
    f.r.stage.addChild(b);
    // The sums above round to 79 = 0x4F, 155 = 0x9B and 21 = 0x15. The three weights add up to 1,
    // so white stays white.
    EXPECT_EQ(f.at(30, 30), c.out) << std::hex << c.in;
  }
}

TEST(Render, FilteredSubtreeIsRedrawnWhenItChanges) {
  Fixture f;
  auto group = rt::makeContainer();
  auto inner = box(0xFF0000, 50, 50);
  group->addChild(inner);
  group->setFilters({rt::ColorMatrixFilter::grey()});
  f.r.stage.addChild(group);
  EXPECT_EQ(f.at(20, 20), 0x4F4F4Fu);
  // The change is made in a child, while the filter and its cached result belong to the group. The
  // cache has to notice changes anywhere below it, or the old grey would stay on screen.
  inner->graphics().clear();
  inner->graphics().beginFill(0x0000FF);
  inner->graphics().drawRect(0, 0, 50, 50);
  EXPECT_EQ(f.at(20, 20), 0x151515u);
  group->setX(100);  // moving keeps the cached look
  EXPECT_EQ(f.at(120, 20), 0x151515u);
  EXPECT_EQ(f.at(20, 20), 0x000000u);
}

TEST(Render, GlowSpreadsAroundTheContent) {
  Fixture f;
  auto b = box(0xFFFFFF, 40, 40, 100, 100);
  b->setFilters({rt::GlowFilter{.color = 0x00FF00, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 2}});
  f.r.stage.addChild(b);
  // The box begins at x 100, so this pixel lies 2 pixels outside it and gets its colour from the
  // glow alone.
  uint32_t near = f.at(98, 120);
  EXPECT_GT((near >> 8) & 0xFF, 0x40u);  // green just outside the edge
  EXPECT_EQ(near & 0xFF0000, 0u);
  // The glow lies around the box, not over it, so the middle keeps its pure white.
  EXPECT_EQ(f.at(120, 120), 0xFFFFFFu);
  EXPECT_EQ(f.at(60, 120), 0x000000u);  // far away: untouched
}

TEST(Render, ScrollRectShowsItsWindowOfTheContent) {
  Fixture f;
  auto view = rt::makeContainer();
  view->addChild(box(0xFF0000, 100, 100));
  view->addChild(box(0x0000FF, 100, 100, 0, 100));
  view->setScrollRect(rt::Rect{0, 50, 100, 100});
  view->setPos(200, 200);
  f.r.stage.addChild(view);
  // Content y is global y - 200 + 50. So 225 reads the red half, 275 the blue half, 305 gives 155,
  // past the window's end at 150, and 195 gives 45, above its start at 50.
  EXPECT_EQ(f.at(250, 225), 0xFF0000u);  // content y 75
  EXPECT_EQ(f.at(250, 275), 0x0000FFu);  // content y 125
  EXPECT_EQ(f.at(250, 305), 0x000000u);  // below the window
  EXPECT_EQ(f.at(250, 195), 0x000000u);
}

TEST(Render, EvenOddHoleStaysEmptyAndAlphaBlends) {
  Fixture f;
  auto ring = std::make_shared<rt::Shape>();
  ring->graphics().beginFill(0xFFFFFF);
  ring->graphics().drawRect(0, 0, 100, 100);
  // The inner square is covered twice within one fill and so stays empty.
  ring->graphics().drawRect(25, 25, 50, 50);
  f.r.stage.addChild(ring);
  EXPECT_EQ(f.at(50, 50), 0x000000u);
  EXPECT_EQ(f.at(10, 10), 0xFFFFFFu);
  ring->setAlpha(0.5);
  uint32_t half = f.at(10, 10);
  // Half of 255 over black is 127.5; the tolerance allows for rounding.
  EXPECT_NEAR(double(half & 0xFF), 128, 2);
  ring->setVisible(false);
  EXPECT_EQ(f.at(10, 10), 0x000000u);
}

TEST(Render, RichTextPaintsItsColours) {
  Fixture f;
  auto t = std::make_shared<rt::TextField>();
  t->setSize(300, 60);
  t->setFormat({.size = 40, .color = 0xFFFFFF});
  // The font tag must win over the white of the format, so no pure white pixel may be left.
  t->setHtmlText("<font color='#FF0000'>红红红</font>");
  f.r.stage.addChild(t);
  f.renderer.render(f.r.stage);
  int red = 0, white = 0;
  // Only exact colours are counted. Blended pixels at the edges of the glyphs fall into neither
  // count, and counting avoids relying on where a given font puts its strokes.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 300; ++x) {
      uint32_t p = rgb(f.renderer.pixel(x, y));
      if (p == 0xFF0000) ++red;
      if (p == 0xFFFFFF) ++white;
    }
  EXPECT_GT(red, 100);
  EXPECT_EQ(white, 0);
}

TEST(Render, WritesPng) {
  Fixture f;
  f.r.stage.addChild(box(0x336699, 10, 10));
  f.renderer.render(f.r.stage);
  std::string path = f.r.storeDir + "/shot.png";
  ASSERT_TRUE(f.renderer.savePng(path));
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  // Decoding the saved file proves that it is a readable picture of the full 640 by 960 stage.
  auto pic = rt::Picture::decode(bytes.toStdString());
  EXPECT_EQ(pic.width(), 640);
  EXPECT_EQ(pic.height(), 960);
  // A path that cannot be written is reported through the return value, not by an exception.
  EXPECT_FALSE(f.renderer.savePng("/nonexistent-folder/x.png"));
}

}  // namespace
