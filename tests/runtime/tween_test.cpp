// Tweens: easing curves, values at known moments, delays, back-and-forth repeats, kills, throws.

#include <gtest/gtest.h>

#include "runtime/tween.h"
#include "support/test_runtime.h"

namespace {

using rt::Ease;

TEST(Tween, EasingCurvesAtKnownPoints) {
  struct Case {
    Ease e;
    double t, v;
  };
  // The values check each other. At 0.5 an In curve and its Out twin add up to 1, as 0.25 and 0.75
  // for the quads, and an InOut curve at 0.25 is half its In curve at 0.5, as 0.125 from 0.25.
  // Back and elastic curves leave the range 0 to 1 on the way, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.5, 0.5},           {Ease::InQuad, 0.5, 0.25},
      {Ease::OutQuad, 0.5, 0.75},         {Ease::InOutQuad, 0.25, 0.125},
      {Ease::InCubic, 0.5, 0.125},        {Ease::OutCubic, 0.5, 0.875},
      {Ease::InOutCubic, 0.25, 0.0625},   {Ease::InStrong, 0.5, 0.03125},
      {Ease::OutStrong, 0.5, 0.96875},    {Ease::InOutStrong, 0.25, 0.015625},
      {Ease::InBack, 0.5, -0.0876975},    {Ease::OutBack, 0.5, 1.0876975},
      {Ease::InBounce, 0.5, 0.234375},    {Ease::OutBounce, 0.5, 0.765625},
      {Ease::OutBounce, 0.2, 0.3025},     {Ease::InOutBounce, 0.25, 0.1171875},
      {Ease::InElastic, 0.5, -0.015625},  {Ease::OutElastic, 0.5, 1.015625},
      {Ease::InSine, 0.5, 0.2928932},     {Ease::OutSine, 0.5, 0.7071068},
      {Ease::InOutSine, 0.25, 0.1464466},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rt::easeValue(c.e, c.t), c.v, 1e-6) << int(c.e) << " at " << c.t;
    // Whatever a curve does in between, it must start at 0 and end at 1, or a tween would jump at
    // its start or miss its target.
    EXPECT_NEAR(rt::easeValue(c.e, 0), 0, 1e-9) << int(c.e);
    EXPECT_NEAR(rt::easeValue(c.e, 1), 1, 1e-9) << int(c.e);
  }
}

// Frames at 30 per second fall on every 100 ms, so values are checked there.
TEST(Tween, ValuesFollowTheCurveFromElapsedTime) {
  struct Case {
    rt::TweenOptions opt;
    // Times are milliseconds since the tween was made, in ascending order, because the loop
    // advances the clock by the difference between neighbours.
    std::vector<std::pair<int64_t, double>> x;  // time, value
  };
  std::vector<Case> cases;
  cases.push_back(
      {{.to = {.x = 100}, .duration = 300, .ease = Ease::Linear}, {{100, 33.333}, {200, 66.667}, {300, 100}}});
  // OutStrong is 1 - (1 - t)^5: a third of the way in, 1 - (2/3)^5 = 0.86831, so x is 86.831.
  cases.push_back(
      {{.to = {.x = 100}, .duration = 300, .ease = Ease::OutStrong}, {{100, 86.831}, {200, 99.588}, {300, 100}}});
  // The delay comes on top of the duration: x is still 0 at 100, a third of the way at 200, and
  // done at 100 + 300 = 400.
  cases.push_back(
      {{.to = {.x = 100}, .duration = 300, .delay = 100, .ease = Ease::Linear}, {{100, 0}, {200, 33.333}, {400, 100}}});
  // A from value applies as soon as the tween is made, not when the delay runs out, so x is 50 at
  // time 0 already.
  cases.push_back(
      {{.to = {.x = 100}, .from = rt::TweenProps{.x = 50}, .duration = 300, .delay = 200, .ease = Ease::Linear},
       {{0, 50}, {100, 50}, {500, 100}}});
  // Back and forth: the second pass runs the curve backwards.
  cases.push_back({{.to = {.x = 100}, .duration = 300, .ease = Ease::Linear, .repeat = 1, .yoyo = true},
                   {{100, 33.333}, {300, 100}, {400, 66.667}, {600, 0}, {900, 0}}});
  // repeat counts the extra passes, so 2 means three passes of 300 ms. Without yoyo each starts
  // again from 0: 400 and 700 are both 100 ms into a pass and give the same 33.333.
  cases.push_back({{.to = {.x = 100}, .duration = 300, .ease = Ease::Linear, .repeat = 2},
                   {{400, 33.333}, {700, 33.333}, {900, 100}}});
  for (size_t i = 0; i < cases.size(); ++i) {
    rt::test::TestRuntime r;
    auto o = rt::makeContainer();
    auto t = rt::tween(o, cases[i].opt);
    // Checked before the clock moves at all, to catch a start value that would only appear with
    // the first frame.
    if (cases[i].x.front().first == 0) {
      EXPECT_NEAR(o->x(), cases[i].x.front().second, 1e-3) << "case " << i;
    }
    int64_t now = 0;
    for (auto [at, want] : cases[i].x) {
      r.advance(at - now);
      now = at;
      EXPECT_NEAR(o->x(), want, 1e-3) << "case " << i << " at " << at;
    }
    // The last time in each case is at or past the end of all its passes, so the tween must have
    // finished by itself.
    EXPECT_FALSE(t->active()) << "case " << i;
  }
}

TEST(Tween, CallbacksRunAtTheirMoments) {
  rt::test::TestRuntime r;
  auto o = rt::makeContainer();
  std::vector<std::pair<std::string, int64_t>> log;
  auto t = rt::tween(o, {.to = {.alpha = 0},
                         .duration = 250,
                         .delay = 10,
                         .onStart = [&] { log.emplace_back("start", r.clock.now()); },
                         .onComplete = [&] { log.emplace_back("end", r.clock.now()); }});
  // A tween still waiting out its delay already counts as running.
  EXPECT_TRUE(rt::isTweening(o.get()));
  r.advance(1000);
  // Neither 10 nor 10 + 250 = 260 falls on a frame at 30 per second, so callbacks must run at
  // their exact times and not wait for the next frame.
  EXPECT_EQ(log, (std::vector<std::pair<std::string, int64_t>>{{"start", 10}, {"end", 260}}));
  EXPECT_EQ(o->alpha(), 0);
  // Fading to 0 alone leaves the object visible; hiding it takes visibleAtEnd = false, as in the
  // next test.
  EXPECT_TRUE(o->visible());
  EXPECT_FALSE(rt::isTweening(o.get()));
}

TEST(Tween, FadeOutMayHideAtTheEnd) {
  rt::test::TestRuntime r;
  auto o = rt::makeContainer();
  auto t = rt::tween(o, {.to = {.alpha = 0}, .duration = 100, .visibleAtEnd = false});
  r.advance(100);
  EXPECT_FALSE(o->visible());
}

TEST(Tween, KillingStopsOrFinishes) {
  for (bool complete : {false, true}) {
    rt::test::TestRuntime r;
    auto o = rt::makeContainer();
    int ends = 0;
    auto t =
        rt::tween(o, {.to = {.x = 100, .y = 50}, .duration = 300, .ease = Ease::Linear, .onComplete = [&] { ++ends; }});
    r.advance(100);
    rt::killTweensOf(o.get(), complete);
    // Read right after the kill, then compared 500 ms later, well past the planned end at 300, to
    // show that nothing moves the object any more.
    double x = o->x();
    r.advance(500);
    EXPECT_EQ(o->x(), x);
    // Killing with complete set jumps to the end values and runs onComplete once; a plain kill
    // leaves x at 33.333 and never calls it.
    EXPECT_EQ(ends, complete ? 1 : 0);
    EXPECT_NEAR(o->x(), complete ? 100 : 33.333, 1e-3);
    EXPECT_EQ(o->y(), complete ? 50 : o->y());
  }
}

TEST(Tween, NewerTweenTakesOverTheSameProperty) {
  rt::test::TestRuntime r;
  auto o = rt::makeContainer();
  auto first = rt::tween(o, {.to = {.x = 100, .y = 100}, .duration = 300, .ease = Ease::Linear});
  r.advance(100);
  // Only x is taken over. The first tween goes on moving y to 100, while x turns round from 33.333
  // and reaches -100 at 400 ms.
  auto second = rt::tween(o, {.to = {.x = -100}, .duration = 300, .ease = Ease::Linear});
  r.advance(300);
  EXPECT_NEAR(o->x(), -100, 1e-9);
  EXPECT_NEAR(o->y(), 100, 1e-9);
}

TEST(Tween, DeadTargetEndsQuietly) {
  rt::test::TestRuntime r;
  int ends = 0;
  rt::TweenPtr t;
  {
    // The object dies with this block although the tween is still held: a tween does not keep its
    // target alive. It then goes inactive without calling onComplete.
    auto o = rt::makeContainer();
    t = rt::tween(o, {.to = {.x = 100}, .duration = 300, .onComplete = [&] { ++ends; }});
  }
  r.advance(500);
  EXPECT_FALSE(t->active());
  EXPECT_EQ(ends, 0);
}

TEST(Tween, ValueTweenCallsItsSetter) {
  rt::test::TestRuntime r;
  double v = -1;
  auto t = rt::tweenValue(10, 20, [&](double x) { v = x; }, {.duration = 200, .ease = Ease::Linear});
  r.advance(100);
  EXPECT_NEAR(v, 15, 1e-9);
  r.advance(100);
  // Compared exactly: the last call must pass the end value itself, not a rounded result of the
  // curve.
  EXPECT_EQ(v, 20);
}

// A singleton made before the first tween is destroyed after the tweens' own bookkeeping when the process ends;
// a view of it that stops its tweens on destruction must still end quietly.
TEST(Tween, StoppingTweensAsTheProcessEndsIsHarmless) {
  struct Early {
    std::shared_ptr<rt::Container> view = rt::makeContainer();
    ~Early() { rt::killTweensOf(view.get(), false); }
  };
  // Statics are destroyed in reverse order of construction, so this one has to be made before the
  // tweens below. What is tested happens after the test body, when ~Early runs at process exit.
  static Early early;
  rt::test::TestRuntime r;
  auto other = rt::makeContainer();
  auto t = rt::tween(other, {.to = {.x = 100}, .duration = 300});
  auto own = rt::tween(early.view, {.to = {.x = 10}, .duration = 300});
  r.advance(100);
  EXPECT_TRUE(t->active());
}

TEST(Tween, ThrowGlidesAndSettlesWithinBounds) {
  struct Case {
    double start, velocity, min, max;
    double end;  // < -1e8: anything within bounds, but moved the way of the throw
  };
  // In turn: a throw against the bound it already rests on, one hard enough to hit the far bound,
  // one that stops somewhere inside, and no speed at all but a start 50 past the maximum, which
  // must come back to 0.
  for (auto c : {Case{0, 2000, -500, 0, 0}, Case{-100, -6000, -500, 0, -500}, Case{-100, -500, -500, 0, -1e9},
                 Case{50, 0, -500, 0, 0}}) {
    rt::test::TestRuntime r;
    auto o = rt::makeContainer();
    o->setY(c.start);
    bool done = false;
    // Equal minimum and maximum durations fix the glide at 500 ms whatever the speed, so one
    // advance of 500 reaches the end in every case.
    auto t = rt::throwProps(o, {.axis = rt::ThrowAxis::Y,
                                .velocity = c.velocity,
                                .min = c.min,
                                .max = c.max,
                                .resistance = 300,
                                .maxDuration = 500,
                                .minDuration = 500,
                                .onComplete = [&] { done = true; }});
    r.advance(500);
    EXPECT_TRUE(done);
    EXPECT_GE(o->y(), c.min);
    EXPECT_LE(o->y(), c.max);
    if (c.end > -1e8) {
      EXPECT_NEAR(o->y(), c.end, 1e-9) << c.velocity;
    } else {
      // The only case without a fixed end has a negative velocity, so moving with the throw means
      // a smaller y.
      EXPECT_LT(o->y(), c.start);
    }
  }
}

}  // namespace
