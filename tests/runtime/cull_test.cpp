// The renderer skips what lies wholly outside the clips in force: the image must come out as it does
// when everything is painted, for objects partly inside, just outside, turned and scaled, under nested
// scroll rectangles and under masks.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/render.h"
#include "support/test_runtime.h"

namespace {

// A filled box that counts how often it is painted.
struct CountedBox : rt::Shape {
  CountedBox(rt::Color c, double w, double h) {
    graphics().beginFill(c);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
  }
  void paintSelf(rt::PaintContext& ctx) const override {
    ++paints;
    Shape::paintSelf(ctx);
  }
  mutable int paints = 0;
};

std::shared_ptr<CountedBox> box(rt::Color c, double w, double h, double x, double y) {
  auto s = std::make_shared<CountedBox>(c, w, h);
  s->setPos(x, y);
  return s;
}

const QImage& imageOf(const rt::Renderer& r) { return *static_cast<const QImage*>(r.image()); }

// How many pixels differ, and where the first one is.
std::string difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int n = 0, fx = -1, fy = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) fx = x, fy = y;
  return std::to_string(n) + " pixels differ, first at " + std::to_string(fx) + "," + std::to_string(fy);
}

// A scroll pane over a tall list of tiles, with the hard cases placed around its window's edges.
struct Scene {
  rt::test::TestRuntime r;
  rt::Renderer culled, full;
  std::shared_ptr<rt::Container> pane = rt::makeContainer("pane");
  std::shared_ptr<rt::Container> content = rt::makeContainer("content");
  std::vector<std::shared_ptr<CountedBox>> tiles;
  std::shared_ptr<CountedBox> farOff, edgeTile, glowing;
  std::shared_ptr<rt::TextField> lowText;

  Scene() {
    full.culling = false;
    pane->setPos(100.5, 80.25);
    pane->setScrollRect(rt::Rect{0, 0, 300, 200});
    r.stage.addChild(pane);
    pane->addChild(content);
    for (int i = 0; i < 48; ++i) {
      auto t = box(0x2040FF + 0x030000 * uint32_t(i), 60, 60, 5 + 72 * (i % 4), 3.5 + 71 * (i / 4));
      auto pic = std::make_shared<rt::Bitmap>(rt::Picture::solid(40, 40, 0xFFAA00, 0.8));
      pic->setScale(0.6);
      pic->setPos(8, 8);
      t->addChild(pic);
      content->addChild(t);
      tiles.push_back(t);
    }
    farOff = tiles.back();

    // A thick outline whose path stays above the window; its mitred corner reaches into it.
    auto spike = std::make_shared<rt::Shape>();
    spike->graphics().lineStyle(12, 0x00FF00);
    spike->graphics().moveTo(20, -40);
    spike->graphics().lineTo(60, -5);
    spike->graphics().lineTo(100, -40);
    content->addChild(spike);
    // A hairline just left of the window.
    auto hair = std::make_shared<rt::Shape>();
    hair->graphics().lineStyle(0, 0xFFFFFF);
    hair->graphics().moveTo(-0.7, 0);
    hair->graphics().lineTo(-0.7, 400);
    content->addChild(hair);
    // A box lying just below the window whose glow reaches into it.
    glowing = box(0xFFFFFF, 80, 20, 100, 205);
    glowing->setFilters({rt::GlowFilter{.color = 0xFF00FF, .alpha = 1, .blurX = 10, .blurY = 10, .strength = 2}});
    content->addChild(glowing);
    // A text field lower than its line, above the window: the line shows whole, reaching into it.
    lowText = std::make_shared<rt::TextField>();
    lowText->setFormat({.size = 30, .color = 0xFFFF00});
    lowText->setSize(200, 4);
    lowText->setText("低矮的字");
    lowText->setPos(10, -20);
    pane->addChild(lowText);
    // Boxes a tenth of a pixel outside the window's top and left edges: the clip's soft edge takes
    // some of the pixel they touch.
    pane->addChild(box(0xFFFFFF, 50, 10, 150, -10.1));
    pane->addChild(box(0xFFFFFF, 10, 50, -10.1, 150));

    // A turned and stretched tile by the window's right edge: its box reaches in, its corner may not.
    edgeTile = box(0xFF4040, 50, 50, 330, 60);
    edgeTile->setRotation(45);
    edgeTile->setScaleX(1.4);
    content->addChild(edgeTile);

    // A second pane inside, moved off the first one's window in part, its own content partly out.
    auto inner = rt::makeContainer("inner");
    inner->setScrollRect(rt::Rect{10, 10, 100, 60});
    inner->setPos(230, 150);
    inner->setRotation(10);
    inner->addChild(box(0x40FF40, 50, 50, 0, 0));
    inner->addChild(box(0x4040FF, 50, 50, 60, 40));
    inner->addChild(box(0xFF40FF, 50, 50, 115, 0));  // right of its window
    pane->addChild(inner);

    // A disc mask over a group: the corners of its box are outside the disc.
    auto masked = rt::makeContainer("masked");
    masked->setPos(430, 300);
    masked->addChild(box(0xC0C0C0, 30, 30, 0, 0));
    masked->addChild(box(0x808080, 30, 30, 70, 70));
    masked->addChild(box(0xFFFFFF, 40, 40, 30, 30));
    masked->addChild(box(0x00FF80, 10, 10, 6, 45));  // inside the disc, by its left edge
    auto disc = std::make_shared<rt::Shape>();
    disc->graphics().beginFill(0xFFFFFF);
    disc->graphics().drawCircle(480, 350, 45);
    disc->graphics().endFill();
    r.stage.addChild(masked);
    r.stage.addChild(disc);
    masked->setMask(disc);

    // Half off the stage, and wholly off it.
    r.stage.addChild(box(0x00FFFF, 100, 40, -60, 500));
    r.stage.addChild(box(0x00FFFF, 100, 40, 641, 500));
  }

  void expectSame(const std::string& when) {
    culled.render(r.stage);
    full.render(r.stage);
    EXPECT_TRUE(imageOf(culled) == imageOf(full)) << when << ": " << difference(imageOf(culled), imageOf(full));
  }
};

TEST(Cull, PaintsTheSamePixelsAsPaintingEverything) {
  Scene s;
  // Scrolled a step at a time (fractions included), so every case meets each edge of the window.
  for (int step = 0; step < 24; ++step) {
    s.content->setPos(-3.5 * (step % 3), -17.3 * step);
    s.expectSame("scrolled to step " + std::to_string(step));
  }
}

TEST(Cull, SkipsWhatIsWhollyOutsideAndPaintsWhatReachesIn) {
  Scene s;
  s.content->setY(-30);
  s.expectSame("scrolled");
  auto paintsOf = [&](auto paint) {
    for (auto& t : s.tiles) t->paints = 0;
    paint();
    int n = 0;
    for (auto& t : s.tiles) n += t->paints;
    return n;
  };
  const int all = paintsOf([&] { s.full.render(s.r.stage); });
  const int shown = paintsOf([&] { s.culled.render(s.r.stage); });
  EXPECT_EQ(all, 48);
  // Rows at y 3.5 + 71 k - 30 reach into 0..200 for k = 0..3: sixteen tiles, partly cut ones included.
  EXPECT_EQ(shown, 16);
  EXPECT_EQ(s.farOff->paints, 0);
  EXPECT_EQ(s.tiles[0]->paints, 1);  // cut by the window's top edge
}

TEST(Cull, FollowsChangesBelowTheSkippedObjects) {
  Scene s;
  s.expectSame("at first");
  // A tile far below grows until it reaches into the window; a deep child moves into it.
  s.farOff->graphics().drawRect(0, -700, 60, 700);
  s.expectSame("after a tile grew");
  auto pic = s.tiles[44]->getChildAt(0);
  pic->setY(-720);
  s.expectSame("after a picture moved");
  // The glow goes and comes back: its image is painted again only when needed, the pixels never differ.
  s.glowing->setFilters({});
  s.expectSame("without the glow");
  s.glowing->setFilters({rt::GlowFilter{.color = 0xFF00FF, .blurX = 10, .blurY = 10}});
  s.expectSame("with the glow again");
  s.lowText->setText("低");
  s.expectSame("after the text changed");
}

}  // namespace
