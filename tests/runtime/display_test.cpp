// The display tree: bounds and transforms, hit testing, masks, clips.

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display.h"
#include "support/test_runtime.h"

namespace {

// The rectangle is drawn from the shape's own origin, so its place in the parent comes from setPos
// alone. A box made with w 100 and x 10 covers 10 to 110 there. The fill makes the area count in
// hit tests.
std::shared_ptr<rt::Shape> box(const std::string& name, double w, double h, double x = 0, double y = 0) {
  auto s = std::make_shared<rt::Shape>();
  s->name = name;
  s->graphics().beginFill(0xFFFFFF);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setPos(x, y);
  return s;
}

// A miss comes back as "-", so tests can compare hits and misses as plain strings without touching
// a null pointer.
std::string nameAt(rt::Stage& s, double x, double y) {
  auto* o = s.objectAt(x, y);
  return o ? o->name : "-";
}

TEST(Display, RotationIsNormalised) {
  struct Case {
    double in, out;
  };
  // Angles are kept in the range above -180 up to and including 180, so one direction has one
  // value: 270 - 360 = -90, -190 + 360 = 170, and -180 itself becomes 180.
  for (auto c : {Case{0, 0}, Case{180, 180}, Case{-180, 180}, Case{270, -90}, Case{-190, 170}, Case{720, 0},
                 Case{540, 180}, Case{90.5, 90.5}}) {
    auto o = rt::makeContainer();
    o->setRotation(c.in);
    EXPECT_DOUBLE_EQ(o->rotation(), c.out) << c.in;
  }
}

TEST(Display, BoundsFollowScaleRotationAndNesting) {
  auto outer = rt::makeContainer();
  auto inner = box("b", 100, 50, 10, 20);
  outer->addChild(inner);
  outer->setPos(100, 100);
  // With nullptr the bounds include outer's own position: 100 + 10 = 110 across and 100 + 20 = 120
  // down. Passing outer instead, as below, leaves that offset out.
  EXPECT_EQ(outer->getBounds(nullptr), (rt::Rect{110, 120, 100, 50}));
  EXPECT_EQ(outer->width(), 100);
  inner->setRotation(90);  // the box turns clockwise about its origin
  // A quarter turn sends (x, y) to (-y, x), so the 100 by 50 box spans x -50 to 0 and y 0 to 100.
  // Adding its position (10, 20) gives x -40 and y 20. The sine and cosine are not exact, hence
  // the tolerance.
  rt::Rect r = inner->getBounds(outer.get());
  EXPECT_NEAR(r.x, -40, 1e-9);
  EXPECT_NEAR(r.y, 20, 1e-9);
  EXPECT_NEAR(r.width, 50, 1e-9);
  EXPECT_NEAR(r.height, 100, 1e-9);
  inner->setRotation(0);
  // The rotation must be back at 0 first, otherwise the container's width would measure the turned
  // box. The natural width is 100, so 200 means a scale of 2.
  inner->setWidth(200);  // a width is a scale for a shape
  EXPECT_DOUBLE_EQ(inner->scaleX(), 2);
  EXPECT_DOUBLE_EQ(outer->width(), 200);
}

TEST(Display, LocalAndGlobalPointsRoundTrip) {
  auto a = rt::makeContainer();
  auto b = box("b", 10, 10);
  a->addChild(b);
  a->setPos(50, 60);
  a->setRotation(30);
  // Unequal scales together with a rotation, under a rotated parent, make the order of the
  // transforms matter. With plain offsets a wrong order could still round trip.
  b->setPos(5, 7);
  b->setScaleX(2);
  b->setScaleY(0.5);
  b->setRotation(-45);
  for (rt::Point p : {rt::Point{0, 0}, rt::Point{3, -4}, rt::Point{100, 200}}) {
    rt::Point back = b->globalToLocal(b->localToGlobal(p));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
  // The point is turned by 30 degrees and then moved: 50 + 8.66 = 58.66 across and 60 + 5 = 65
  // down.
  rt::Point g = a->localToGlobal({10, 0});
  EXPECT_NEAR(g.x, 50 + 10 * std::cos(M_PI / 6), 1e-9);
  EXPECT_NEAR(g.y, 60 + 10 * std::sin(M_PI / 6), 1e-9);
}

TEST(Display, ScrollRectShiftsClipsAndSizes) {
  rt::test::TestRuntime r;
  auto view = rt::makeContainer("view");
  view->addChild(box("content", 100, 400));
  view->setPos(10, 10);
  // The window begins at content y 100 and is 50 high. With the view at y 10, global y equals
  // content y - 90, so the window covers global y 10 to 60.
  view->setScrollRect(rt::Rect{0, 100, 100, 50});
  r.stage.addChild(view);
  // The height is that of the window, not the 400 of the content.
  EXPECT_EQ(view->height(), 50);
  EXPECT_EQ(nameAt(r.stage, 20, 20), "content");
  // Global y 70 is content y 160, past the window's end at 150.
  EXPECT_EQ(nameAt(r.stage, 20, 70), "-");  // content exists there, but outside the window
  // The window's top left corner, not the content's origin, lands on the view's position.
  rt::Point g = view->localToGlobal({0, 100});
  EXPECT_EQ(g, (rt::Point{10, 10}));
}

TEST(Display, HitTestingFollowsTheRules) {
  // Beneath: a full-stage catcher. Above: a ring (square with an even-odd hole), a picture,
  // a text, a container whose children are hidden from the pointer, an invisible box.
  rt::test::TestRuntime r;
  r.stage.addChild(box("beneath", 640, 960));
  auto ring = std::make_shared<rt::Shape>();
  ring->name = "ring";
  ring->graphics().beginFill(0xFF0000);
  ring->graphics().drawRect(0, 0, 100, 100);
  // Both outlines belong to one fill. The circle's area is covered twice, which the even-odd rule
  // counts as empty, so a hit at (50, 50) passes through.
  ring->graphics().drawCircle(50, 50, 30);
  ring->graphics().endFill();
  r.stage.addChild(ring);
  auto pic = std::make_shared<rt::Bitmap>(rt::Picture::solid(50, 50, 0x00FF00));
  pic->name = "pic";
  pic->setPos(200, 0);
  r.stage.addChild(pic);
  auto text = std::make_shared<rt::TextField>();
  text->name = "text";
  text->setPos(300, 0);
  text->setSize(100, 30);
  r.stage.addChild(text);
  auto quiet = std::make_shared<rt::TextField>();
  quiet->name = "quiet";
  quiet->setPos(300, 100);
  quiet->setSize(100, 30);
  // With the pointer turned off, a hit on this field falls through to whatever lies beneath it
  // instead of being swallowed.
  quiet->mouseEnabled = false;
  r.stage.addChild(quiet);
  auto group = rt::makeContainer("group");
  group->addChild(box("member", 50, 50));
  group->setPos(0, 200);
  // The hit on the member is credited to the group, so (10, 210) reports "group".
  group->mouseChildren = false;
  r.stage.addChild(group);
  auto hidden = box("hidden", 50, 50, 100, 200);
  hidden->setVisible(false);
  r.stage.addChild(hidden);

  struct Case {
    double x, y;
    const char* want;
  };
  // The picture ends at x 250, so x 260 misses it. At x 700 the point is past the 640 wide catcher
  // and objectAt gives null, not the stage.
  for (auto c : {Case{5, 5, "ring"}, Case{50, 50, "beneath"}, Case{210, 10, "pic"}, Case{260, 10, "beneath"},
                 Case{310, 10, "text"}, Case{310, 110, "beneath"}, Case{10, 210, "group"}, Case{110, 210, "beneath"},
                 Case{700, 10, "-"}})
    EXPECT_EQ(nameAt(r.stage, c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST(Display, TapThroughAHoleReachesTheObjectBeneath) {
  rt::test::TestRuntime r;
  auto below = box("below", 640, 960);
  r.stage.addChild(below);
  // A dark cover with a round hole that leaves one control free to tap.
  auto cover = std::make_shared<rt::Shape>();
  cover->graphics().beginFill(0x000000, 0.6);
  cover->graphics().drawRect(0, 0, 640, 960);
  cover->graphics().drawCircle(170, 900, 40);
  r.stage.addChild(cover);
  // The cover is a sibling of the object below, not its ancestor, so a click on one does not
  // bubble to the other and the two counts stay independent.
  int belowClicks = 0, coverClicks = 0;
  auto c1 = below->on(rt::ev::Click, [&](rt::Event&) { ++belowClicks; });
  auto c2 = cover->on(rt::ev::Click, [&](rt::Event&) { ++coverClicks; });
  r.stage.pointerDown(170, 900);
  r.stage.pointerUp(170, 900);
  r.stage.pointerDown(400, 400);
  r.stage.pointerUp(400, 400);
  EXPECT_EQ(belowClicks, 1);
  EXPECT_EQ(coverClicks, 1);
}

TEST(Display, MaskClipsTheHitArea) {
  rt::test::TestRuntime r;
  auto content = box("content", 300, 300);
  // The mask covers 50 to 150 on both axes. It is added after the content and so lies above it,
  // yet (60, 60) still reports the content.
  auto m = box("mask", 100, 100, 50, 50);
  r.stage.addChild(content);
  r.stage.addChild(m);
  content->setMask(m);
  EXPECT_EQ(nameAt(r.stage, 60, 60), "content");
  EXPECT_EQ(nameAt(r.stage, 10, 10), "-");
  EXPECT_EQ(nameAt(r.stage, 200, 200), "-");  // the mask itself is no target
  // A mask outside the tree stands in the masked object's parent's space.
  auto loose = box("loose", 20, 20, 250, 250);
  content->setMask(loose);
  // Setting another mask releases the former one. It turns back into an ordinary object on top of
  // the content, which is why (60, 60) now reports "mask".
  EXPECT_FALSE(m->isMask());
  EXPECT_EQ(nameAt(r.stage, 255, 255), "content");
  EXPECT_EQ(nameAt(r.stage, 60, 60), "mask");
}

TEST(Display, AddingAHeldChildMovesItToTheTop) {
  auto c = rt::makeContainer();
  auto a = box("a", 1, 1), b = box("b", 1, 1);
  c->addChild(a);
  c->addChild(b);
  // The child is taken out before it is put back, so the count stays 2 and the other child drops
  // to index 0.
  c->addChild(a);
  EXPECT_EQ(c->getChildAt(1), a.get());
  EXPECT_EQ(c->numChildren(), 2);
  auto other = rt::makeContainer();
  other->addChild(a);
  EXPECT_EQ(c->numChildren(), 1);
  EXPECT_EQ(a->parent(), other.get());
  // The parent of a is other itself, so this call would put a container inside itself. It throws
  // instead of making a cycle.
  EXPECT_THROW(a->parent()->addChild(other), std::invalid_argument);
}

TEST(Display, ClipShowsOneFrame) {
  rt::Clip clip;
  for (const char* n : {"off", "on", "lit"}) clip.addFrame(rt::makeContainer(n));
  // Hidden frames are written as dots, so the string shows that the others are hidden as well as
  // which one is visible.
  auto shown = [&] {
    std::string s;
    for (auto& c : clip.children()) s += c->visible() ? c->name : std::string(".");
    return s;
  };
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(shown(), "off..");
  clip.gotoAndStop(3);
  EXPECT_EQ(shown(), "..lit");
  // Frames count from 1, and a number past the end stops at the last one, here 3.
  clip.gotoAndStop(9);
  EXPECT_EQ(clip.currentFrame(), 3);
  EXPECT_TRUE(clip.gotoAndStop("on"));
  EXPECT_EQ(shown(), ".on.");
  // Labels are the names of the frames. An unknown one returns false and leaves the clip on frame
  // 2.
  EXPECT_FALSE(clip.gotoAndStop("missing"));
  EXPECT_EQ(clip.currentFrame(), 2);
}

TEST(Display, PressingAnInputFieldFocusesIt) {
  rt::test::TestRuntime r;
  auto field = std::make_shared<rt::TextField>();
  field->setTextKind(rt::TextKind::Input);
  field->setSize(200, 40);
  field->setPos(100, 100);
  r.stage.addChild(field);
  std::vector<std::string> log;
  auto c1 = field->on(rt::ev::FocusIn, [&](rt::Event&) { log.push_back("in"); });
  auto c2 = field->on(rt::ev::FocusOut, [&](rt::Event&) { log.push_back("out"); });
  r.stage.pointerDown(110, 110);
  r.stage.pointerUp(110, 110);
  EXPECT_EQ(r.stage.focus(), field.get());
  EXPECT_EQ(r.stage.inputFields(), std::vector<rt::TextField*>{field.get()});
  // The box comes from the size set above, though the field holds no text.
  EXPECT_EQ(field->globalBox(), (rt::Rect{100, 100, 200, 40}));
  // Nothing lies at (5, 5), so the press clears the focus, and the field hears FocusOut once.
  r.stage.pointerDown(5, 5);
  EXPECT_EQ(r.stage.focus(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"in", "out"}));
}

}  // namespace
