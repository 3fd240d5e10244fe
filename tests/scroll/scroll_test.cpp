// The list view: measurement, drags at half pace past the ends, throws that settle within bounds, page turns
// with the page-last callback, update and reset, the window's clip and presses, and the errors of misuse.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/tween.h"
#include "scroll/Scroll.h"
#include "support/test_runtime.h"

namespace {

// Where the view stands on the stage; pointer positions below are in the view's own space.
constexpr double VIEW_X = 20, VIEW_Y = 100;

std::shared_ptr<rt::Shape> box(double w, double h, const std::string& name = {}) {
  auto s = std::make_shared<rt::Shape>();
  s->name = name;
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

class ScrollTest : public ::testing::Test {
 protected:
  /// A content of n rows of w x h, one under the other, each filled except a gap at its bottom.
  static std::shared_ptr<rt::Container> rows(int n, double w = 300, double h = 100, double gap = 0) {
    auto c = rt::makeContainer("content");
    for (int i = 0; i < n; ++i) appendRow(*c, w, h, gap);
    return c;
  }
  static void appendRow(rt::Container& c, double w = 300, double h = 100, double gap = 0) {
    auto r = box(w, h - gap, "row" + std::to_string(c.numChildren()));
    r->setY(c.numChildren() * h);
    c.addChild(r);
  }

  /// A view of the content with a window of w x h, on the stage.
  std::shared_ptr<Scroll> view(std::shared_ptr<rt::Container> content, double w, double h, bool paging = false) {
    auto s = std::make_shared<Scroll>();
    s->setViewPort(std::move(content));
    s->setWidth(w);
    s->setHeight(h);
    s->pageScrollingEnabled = paging;
    s->setPos(VIEW_X, VIEW_Y);
    rt.stage.addChild(s);
    listenEffects(*s);
    return s;
  }

  void listenEffects(Scroll& s) {
    conns += s.on(Scroll::EFFECT_START, [this](rt::Event&) { ++starts; });
    conns += s.on(Scroll::EFFECT_END, [this](rt::Event&) { ++ends; });
  }

  void down(double x, double y) { rt.stage.pointerDown(VIEW_X + x, VIEW_Y + y); }
  void move(double x, double y) { rt.stage.pointerMove(VIEW_X + x, VIEW_Y + y); }
  void up(double x, double y) { rt.stage.pointerUp(VIEW_X + x, VIEW_Y + y); }
  /// A finger moving from one point to another in a few steps, msPerStep apart, then lifted.
  void drag(double x0, double y0, double x1, double y1, int64_t msPerStep = 0, int steps = 4) {
    down(x0, y0);
    for (int i = 1; i <= steps; ++i) {
      rt.advance(msPerStep);
      move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    }
    up(x1, y1);
  }

  rt::test::TestRuntime rt;
  rt::Connections conns;
  int starts = 0, ends = 0;
};

TEST_F(ScrollTest, MeasuresTheOverflow) {
  struct Case {
    double cw, ch;
    Scroll::State state;
    int totalPage;
    double overlapX, overlapY;
    bool drag;
  };
  // Window 300 x 400 throughout.
  const Case cases[] = {
      {300, 1000, Scroll::State::VERTICAL, 2, 0, 600, true},
      {300, 800, Scroll::State::VERTICAL, 2, 0, 400, true},  // exactly two windows: pages 0, 1 and an empty 2
      {900, 100, Scroll::State::HORIZONTAL, 3, 600, 0, true},
      {900, 1000, Scroll::State::AUTO, 2, 600, 600, true},  // both: the vertical page count
      {200, 100, Scroll::State::AUTO, 0, 0, 0, false},      // fits: nothing to drag
  };
  for (const Case& c : cases) {
    auto content = rt::makeContainer();
    content->addChild(box(c.cw, c.ch));
    auto s = view(content, 300, 400);
    EXPECT_EQ(s->state(), c.state) << c.cw << " x " << c.ch;
    EXPECT_EQ(s->totalPage(), c.totalPage) << c.cw << " x " << c.ch;
    EXPECT_EQ(s->overlapX(), c.overlapX);
    EXPECT_EQ(s->overlapY(), c.overlapY);
    EXPECT_EQ(s->dragEnabled(), c.drag);
    s->removeFromParent();
  }
}

TEST_F(ScrollTest, ContentThatFitsIgnoresPresses) {
  auto content = rows(2, 200, 100);
  auto s = view(content, 300, 400);
  int clicks = 0;
  conns += content->getChildAt(0)->on(rt::ev::Click, [&](rt::Event&) { ++clicks; });
  drag(50, 50, 50, 250, 20);
  rt.advance(1000);
  EXPECT_EQ(content->x(), 0);
  EXPECT_EQ(content->y(), 0);
  EXPECT_EQ(ends, 0);
  down(50, 50);
  up(50, 50);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, DragFollowsTheFingerAtHalfPacePastEitherEnd) {
  auto content = rows(10);
  auto s = view(content, 300, 400);
  down(150, 200);
  move(150, 300);  // would put the content at 100
  EXPECT_EQ(content->y(), 50);
  move(150, -500);  // would put it at -700, 100 past the end
  EXPECT_EQ(content->y(), -650);
  move(150, -150);  // inside: follows exactly
  EXPECT_EQ(content->y(), -350);
  // Cut to a whole number, then halved rounding down.
  move(150, 300.8);
  EXPECT_EQ(content->y(), 50);
  move(150, -501);  // (-701 - 600) / 2
  EXPECT_EQ(content->y(), -651);
  // Only the axis of the overflow moves.
  move(10, 100);
  EXPECT_EQ(content->x(), 0);
  EXPECT_EQ(content->y(), -100);
  up(10, 100);
}

TEST_F(ScrollTest, ThrowSettlesWithinTheBounds) {
  auto content = rows(10);
  auto s = view(content, 300, 400);

  // Pulled down past the top: back to the top when the throw ends.
  drag(150, 100, 150, 300, 50);
  EXPECT_EQ(content->y(), 100);
  EXPECT_FALSE(content->mouseChildren);
  rt.advance(499);
  EXPECT_EQ(ends, 0);
  rt.advance(1);
  EXPECT_EQ(content->y(), 0);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(content->mouseChildren);

  // A quick flick upwards carries the content on with the finger's speed, never past the end.
  drag(150, 350, 150, 250, 75);  // 100 px in 300 ms
  const double released = content->y();
  EXPECT_EQ(released, -100);
  rt.advance(500);
  EXPECT_LT(content->y(), released - 5);
  EXPECT_GE(content->y(), -600);
  EXPECT_EQ(ends, 2);

  // A hard flick ends exactly at the end.
  drag(150, 390, 150, 10, 25);
  rt.advance(500);
  EXPECT_EQ(content->y(), -600);
}

TEST_F(ScrollTest, ShortDragKeepsTapsAndOnlyMovesAContentOutOfItsBounds) {
  // A list as wide as its window, inside its bounds: a 30 px drag leaves it where the finger left it.
  auto content = rows(10);
  auto s = view(content, 300, 400);
  int clicks = 0;
  conns += content->getChildAt(2)->on(rt::ev::Click, [&](rt::Event&) { ++clicks; });
  drag(150, 250, 150, 220, 100);
  EXPECT_EQ(content->y(), -30);
  EXPECT_FALSE(rt::isTweening(content.get()));
  EXPECT_EQ(clicks, 1);
  s->removeFromParent();

  // A list narrower than its window lies out of its bounds at the right edge: the same release throws it on
  // with its speed, and the tap still counts.
  auto narrow = rows(10, 200);
  auto n = view(narrow, 300, 400);
  clicks = 0;
  conns += narrow->getChildAt(2)->on(rt::ev::Click, [&](rt::Event&) { ++clicks; });
  drag(150, 250, 150, 220, 100);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rt::isTweening(narrow.get()));
  rt.advance(500);
  EXPECT_LT(narrow->y(), -30);
  EXPECT_EQ(narrow->x(), 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScrollTest, LongDragTakesTheTapAwayUntilTheThrowEnds) {
  auto content = rows(10);
  auto s = view(content, 300, 400);
  int clicks = 0;
  for (int i = 0; i < content->numChildren(); ++i)
    conns += content->getChildAt(i)->on(rt::ev::Click, [&](rt::Event&) { ++clicks; });
  drag(150, 350, 150, 200, 30);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(content->mouseChildren);
  rt.advance(500);
  EXPECT_TRUE(content->mouseChildren);
  down(150, 150);
  up(150, 150);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ReleaseWithNoTimeSinceTheOlderSampleOnlySettles) {
  auto content = rows(10);
  auto s = view(content, 300, 400);
  // The whole drag within one millisecond: there is no speed to throw with.
  drag(150, 300, 150, 200);
  EXPECT_EQ(content->y(), -100);
  rt.advance(500);
  EXPECT_EQ(content->y(), -100);
  EXPECT_EQ(ends, 1);

  drag(150, 100, 150, 300);  // past the top, again in no time
  rt.advance(500);
  EXPECT_EQ(content->y(), 0);
  EXPECT_TRUE(std::isfinite(content->x()));
  EXPECT_EQ(content->x(), 0);
}

TEST_F(ScrollTest, PageModeTurnsOnePageAndAsksForMore) {
  auto content = rows(10);
  auto s = view(content, 300, 300.001, true);
  int more = 0;
  s->setPageLastCallBack([&] {
    ++more;
    EXPECT_TRUE(rt::isTweening(content.get())) << "called while the page glides";
    for (int i = 0; i < 3; ++i) appendRow(*content);
  });
  EXPECT_EQ(s->totalPage(), 3);

  // Any movement turns the page; the content follows the finger without halving.
  down(150, 200);
  move(150, 230);
  EXPECT_EQ(content->y(), 30);
  move(150, 190);
  up(150, 190);
  EXPECT_EQ(s->page(), 1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(more, 0);  // 1 + 1 < int(10 / 3)
  rt.advance(500);
  EXPECT_NEAR(content->y(), -300, 0.01);
  EXPECT_EQ(ends, 1);

  drag(150, 200, 150, 150);
  EXPECT_EQ(s->page(), 2);
  EXPECT_EQ(more, 1);  // 2 + 1 >= int(10 / 3): the next batch comes at once
  EXPECT_EQ(content->numChildren(), 13);
  EXPECT_EQ(s->totalPage(), 4);
  rt.advance(500);
  EXPECT_NEAR(content->y(), -600, 0.01);

  drag(150, 150, 150, 200);  // back to page 1: no batch
  EXPECT_EQ(s->page(), 1);
  rt.advance(500);
  EXPECT_NEAR(content->y(), -300, 0.01);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 3);

  // A press without movement glides back to the page, with no start event.
  down(150, 150);
  up(150, 150);
  rt.advance(500);
  EXPECT_EQ(s->page(), 1);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 4);
}

TEST_F(ScrollTest, PageModeStaysOnTheFirstAndLastPage) {
  auto content = rows(7);
  auto s = view(content, 300, 300, true);
  int more = 0;
  s->setOnePateNum(0);  // never asks
  s->setPageLastCallBack([&] { ++more; });
  ASSERT_EQ(s->totalPage(), 2);

  drag(150, 100, 150, 150);  // down on page 0
  rt.advance(500);
  EXPECT_EQ(s->page(), 0);
  EXPECT_EQ(content->y(), 0);

  for (int i = 0; i < 3; ++i) {
    drag(150, 200, 150, 150);
    rt.advance(500);
  }
  EXPECT_EQ(s->page(), 2);
  EXPECT_EQ(content->y(), -600);
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(more, 0);
}

TEST_F(ScrollTest, HorizontalPageTurnFollowsTheLastStretchOfTheDrag) {
  auto content = rt::makeContainer();
  content->addChild(box(900, 100));
  auto s = view(content, 300, 100, true);
  ASSERT_EQ(s->state(), Scroll::State::HORIZONTAL);
  // Left by 100, then, more than 200 ms later, back right by 20: the last stretch goes right.
  down(150, 50);
  rt.advance(300);
  move(50, 50);
  rt.advance(300);
  move(70, 50);
  up(70, 50);
  EXPECT_EQ(s->page(), 0);
  rt.advance(500);
  EXPECT_EQ(content->x(), 0);

  drag(150, 50, 100, 50);
  EXPECT_EQ(s->page(), 1);
  rt.advance(500);
  EXPECT_NEAR(content->x(), -300, 1e-6);
}

TEST_F(ScrollTest, UpdateBringsBackAContentThatLeftTheWindowAndFindsThePage) {
  auto content = rows(10);
  auto s = view(content, 300, 400);
  s->setVerticalScrollPosition(800);
  EXPECT_EQ(content->y(), -800);
  EXPECT_EQ(s->verticalScrollPosition(), 800);
  s->update();
  EXPECT_EQ(s->page(), 2);
  EXPECT_FALSE(rt::isTweening(content.get()));

  // The owner took all but two rows away: the content lies wholly above the window.
  while (content->numChildren() > 2) content->removeChildAt(content->numChildren() - 1);
  s->update();
  rt.advance(299);
  EXPECT_LT(content->y(), 0);
  rt.advance(1);
  EXPECT_EQ(content->y(), 0);
  EXPECT_EQ(starts + ends, 0);
}

TEST_F(ScrollTest, RemovedEntriesAreMeasuredOnceGone) {
  auto content = rows(10);
  auto s = view(content, 300, 400);
  content->removeChildAt(9);
  content->removeChildAt(8);
  rt.advance(0);
  EXPECT_EQ(s->overlapY(), 400);
  appendRow(*content);
  EXPECT_EQ(s->overlapY(), 500);
}

TEST_F(ScrollTest, ResetGoesBackToTheStartAndStopsAThrow) {
  auto content = rt::makeContainer();
  content->addChild(box(900, 1000));
  auto s = view(content, 300, 400);
  ASSERT_EQ(s->state(), Scroll::State::AUTO);
  drag(250, 350, 50, 150, 75);
  EXPECT_TRUE(rt::isTweening(content.get()));
  s->reset();
  EXPECT_EQ(content->x(), 0);
  EXPECT_EQ(content->y(), 0);
  EXPECT_EQ(s->page(), 0);
  rt.advance(1000);
  EXPECT_EQ(content->x(), 0);
  EXPECT_EQ(content->y(), 0);
  EXPECT_TRUE(content->mouseChildren);

  // In a vertical list only y goes back.
  auto list = rows(10);
  auto v = view(list, 300, 400);
  list->setX(-5);
  v->setVerticalScrollPosition(300);
  v->reset();
  EXPECT_EQ(list->x(), -5);
  EXPECT_EQ(list->y(), 0);
}

TEST_F(ScrollTest, WindowClipsTheContentAndTakesThePressesInIt) {
  auto content = rows(10, 300, 100, 20);  // rows with a 20 px gap under each
  auto s = view(content, 300, 400);
  EXPECT_EQ(s->width(), 300);
  EXPECT_EQ(s->getBounds(nullptr), (rt::Rect{VIEW_X, VIEW_Y, 300, 400}));
  EXPECT_EQ(rt.stage.objectAt(VIEW_X + 150, VIEW_Y + 50), content->getChildAt(0));
  EXPECT_EQ(rt.stage.objectAt(VIEW_X + 150, VIEW_Y + 90), s.get());   // between rows
  EXPECT_EQ(rt.stage.objectAt(VIEW_X + 150, VIEW_Y + 450), nullptr);  // a row under the window
  drag(150, 190, 150, 90, 40);                                        // a drag may start between rows
  EXPECT_EQ(content->y(), -100);

  rt.advance(500);

  // A new window size on the stage is taken in before the next frame is drawn.
  auto clipHeight = [&] { return static_cast<rt::Shape&>(*content->mask()).graphicsBounds().height; };
  EXPECT_EQ(clipHeight(), 400);
  s->setHeight(200);
  EXPECT_EQ(clipHeight(), 400);
  rt.advance(1000 / 30 + 1);
  EXPECT_EQ(clipHeight(), 200);
  EXPECT_EQ(rt.stage.objectAt(VIEW_X + 150, VIEW_Y + 250), nullptr);
  EXPECT_EQ(s->overlapY(), 780);

  // Off the stage the clip is released; back on, the view sets itself up again.
  s->removeFromParent();
  EXPECT_EQ(content->mask(), nullptr);
  rt.stage.addChild(s);
  EXPECT_NE(content->mask(), nullptr);
  EXPECT_EQ(rt.stage.objectAt(VIEW_X + 150, VIEW_Y + 250), nullptr);
}

template <class F>
std::string errorOf(F f) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "no error";
}

TEST_F(ScrollTest, MisuseRaisesItsError) {
  auto s = std::make_shared<Scroll>();
  EXPECT_EQ(errorOf([&] { rt.stage.addChild(s); }), "addchild Scroll组件前请制定 viewPort对象");
  s->removeFromParent();

  auto content = rows(3);
  s->setViewPort(content);
  EXPECT_EQ(errorOf([&] { s->setViewPort(content); }), "no error");
  EXPECT_EQ(errorOf([&] { s->setViewPort(rows(3)); }), "请销毁viewPort和Scroll组件，另外重新建立");
  EXPECT_EQ(s->viewPort(), content);
  EXPECT_EQ(errorOf([&] { s->addChild(box(10, 10)); }), "Scroll组件请不要使用addChild，请使用.viewPort=");
  EXPECT_EQ(errorOf([&] { s->addChildAt(box(10, 10), 0); }), "Scroll组件请不要使用addChild，请使用.viewPort=");
  EXPECT_EQ(s->numChildren(), 1);
  EXPECT_EQ(errorOf([&] { rt.stage.addChild(s); }), "no error");
}

}  // namespace
