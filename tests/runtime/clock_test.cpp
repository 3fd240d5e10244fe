// The scheduler: timers by due time then creation, stops inside a tick, repeat counts, frames.

#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "support/test_runtime.h"

namespace {

TEST(Clock, DelaysFireByDueTimeThenCreationAtTheirOwnTime) {
  rt::test::TestRuntime r;
  // Each entry pairs a name with the clock's time inside the callback, so both the order and the
  // moment of firing are checked.
  std::vector<std::pair<std::string, int64_t>> log;
  auto& s = r.scheduler;
  rt::Connections c;
  // Filed out of due order on purpose. The entries b and c share 50, so only their creation order
  // can put b first, and d with 0 still waits for the advance.
  for (auto [name, ms] : std::vector<std::pair<std::string, int64_t>>{{"b", 50}, {"a", 20}, {"c", 50}, {"d", 0}})
    c += s.delay(ms, [&, name = name] { log.emplace_back(name, r.clock.now()); });
  // One jump of 100, yet the callbacks read 0, 20, 50 and 50: the clock is stepped to each due
  // time on the way and only then to the end.
  r.advance(100);
  std::vector<std::pair<std::string, int64_t>> want = {{"d", 0}, {"a", 20}, {"b", 50}, {"c", 50}};
  EXPECT_EQ(log, want);
  EXPECT_EQ(r.clock.now(), 100);
}

TEST(Clock, CancelledDelayNeverFires) {
  rt::test::TestRuntime r;
  int n = 0;
  auto c = r.scheduler.delay(10, [&] { ++n; });
  EXPECT_TRUE(c.connected());
  c.disconnect();
  r.advance(20);
  EXPECT_EQ(n, 0);
  auto once = r.scheduler.delay(10, [&] { ++n; });
  r.advance(20);
  EXPECT_EQ(n, 1);
  // A delay that has fired reports itself as disconnected without any call to disconnect.
  EXPECT_FALSE(once.connected());
}

TEST(Clock, TimerStoppedInsideATickNeverFiresAgain) {
  rt::test::TestRuntime r;
  // Both are due at 100; a's tick stops b, which must not fire even in this same advance.
  rt::Timer a(100, 0), b(100, 0);
  std::vector<std::string> log;
  auto ca = a.on(rt::ev::Timer, [&](rt::Event&) {
    log.push_back("a");
    b.stop();
  });
  auto cb = b.on(rt::ev::Timer, [&](rt::Event&) { log.push_back("b"); });
  a.start();
  b.start();
  r.advance(1000);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b"), 0);
  // With a repeat count of 0 the timer has no limit, so 1000 ms at 100 ms gives ten ticks.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a"), 10);
}

TEST(Clock, TimerStoppedByItsOwnTickStops) {
  rt::test::TestRuntime r;
  rt::Timer t(10, 0);
  auto c = t.on(rt::ev::Timer, [&](rt::Event&) {
    // The count already includes the tick being handled, so it reads 3 during the third one, at 30
    // ms. Without the stop, 1000 ms would bring 100 ticks.
    if (t.currentCount() == 3) t.stop();
  });
  t.start();
  r.advance(1000);
  EXPECT_EQ(t.currentCount(), 3);
  EXPECT_FALSE(t.running());
}

TEST(Clock, RepeatCountsEndWithComplete) {
  struct Case {
    int repeat;
    int64_t advance;
    int ticks;
    int completes;
  };
  // The last case stops short: by 250 ms only the ticks at 100 and 200 have come out of five, so
  // no completion is sent. A repeat of 0 never completes.
  for (auto c : {Case{3, 1000, 3, 1}, Case{1, 1000, 1, 1}, Case{0, 1000, 10, 0}, Case{5, 250, 2, 0}}) {
    rt::test::TestRuntime r;
    rt::Timer t(100, c.repeat);
    int ticks = 0, completes = 0;
    int64_t completeAt = -1;
    auto c1 = t.on(rt::ev::Timer, [&](rt::Event&) { ++ticks; });
    auto c2 = t.on(rt::ev::TimerComplete, [&](rt::Event&) {
      ++completes;
      completeAt = r.clock.now();
    });
    t.start();
    r.advance(c.advance);
    EXPECT_EQ(ticks, c.ticks) << "repeat " << c.repeat;
    EXPECT_EQ(completes, c.completes) << "repeat " << c.repeat;
    EXPECT_EQ(t.currentCount(), c.ticks);
    if (c.completes) {
      // Completion comes at the time of the last tick, not one interval later: three repeats end
      // at 300.
      EXPECT_EQ(completeAt, 100 * c.repeat);
    }
  }
}

TEST(Clock, ResetStopsAndRestartsTheCount) {
  rt::test::TestRuntime r;
  rt::Timer t(100, 2);
  t.start();
  // Leaves the timer halfway to its second tick, so the reset has a pending tick to cancel.
  r.advance(150);
  EXPECT_EQ(t.currentCount(), 1);
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
  r.advance(500);
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  r.advance(500);
  // The restarted timer has its full two ticks again and stops there, though 500 ms has room for
  // five.
  EXPECT_EQ(t.currentCount(), 2);
}

TEST(Clock, DestroyedTimerIsCancelled) {
  rt::test::TestRuntime r;
  // Declared outside the block so that it outlives the timer and would still count a stray tick
  // after the destruction. The two expected ticks fall at 10 and 20.
  int ticks = 0;
  {
    rt::Timer t(10, 0);
    auto c = t.on(rt::ev::Timer, [&](rt::Event&) { ++ticks; });
    t.start();
    r.advance(25);
  }
  r.advance(100);
  EXPECT_EQ(ticks, 2);
}

TEST(Clock, FramesRunAtTheSchedulersRate) {
  struct Case {
    int fps;
    std::vector<int64_t> firstTimes;
    int inOneSecond;
  };
  // Frame k falls at 1000 * k / fps rounded down: at 30 fps 33, 66, 100. Adding a rounded 33 each
  // time would put the thirtieth frame at 990 instead of 1000.
  for (const auto& c : {Case{30, {33, 66, 100, 133}, 30}, Case{24, {41, 83, 125, 166}, 24}}) {
    rt::ManualClock clock;
    rt::Scheduler s(clock, c.fps);
    std::vector<int64_t> times;
    int hooks = 0;
    auto conn = s.onEnterFrame([&] { times.push_back(clock.now()); });
    s.setFrameHook([&] { ++hooks; });
    s.advance(1000);
    ASSERT_EQ(int(times.size()), c.inOneSecond);
    EXPECT_EQ(std::vector<int64_t>(times.begin(), times.begin() + 4), c.firstTimes);
    EXPECT_EQ(times.back(), 1000);
    // The hook runs once per frame.
    EXPECT_EQ(hooks, c.inOneSecond);
  }
}

TEST(Clock, WorkAddedDuringAnAdvanceRunsWhenDue) {
  rt::test::TestRuntime r;
  std::vector<int64_t> at;
  rt::Connections keep;
  keep += r.scheduler.delay(10, [&] {
    at.push_back(r.clock.now());
    // A delay of 0 filed at 10 is due at 10 and still runs within the same advance. The next one
    // counts from 10 too, so it is due at 25 and has to wait for the second advance.
    keep += r.scheduler.delay(0, [&] { at.push_back(r.clock.now()); });
    keep += r.scheduler.delay(15, [&] { at.push_back(r.clock.now()); });
  });
  r.advance(20);
  EXPECT_EQ(at, (std::vector<int64_t>{10, 10}));
  r.advance(10);
  EXPECT_EQ(at, (std::vector<int64_t>{10, 10, 25}));
  // No delay is left at 30, so the wait is for the next frame.
  EXPECT_EQ(r.scheduler.msUntilNext(), 3);  // the frame at 33
}

TEST(Clock, LastTimerIsTheLatestThatStillWaits) {
  rt::test::TestRuntime r;
  auto& s = r.scheduler;
  // Frames do not count here: with no timer waiting the answer is 0, although msUntilNext would
  // still report a frame.
  EXPECT_EQ(s.msUntilLastTimer(), 0);
  rt::Connection early = s.delay(20, [] {});
  rt::Connection late = s.delay(70, [] {});
  rt::Connection latest = s.delay(90, [] {});
  EXPECT_EQ(s.msUntilLastTimer(), 90);
  latest.disconnect();  // cancelled: no longer waited for
  EXPECT_EQ(s.msUntilLastTimer(), 70);
  r.advance(30);
  // The clock stands at 30 and the delay due at 20 has fired, which leaves 70 - 30.
  EXPECT_EQ(s.msUntilLastTimer(), 40);
  r.advance(40);
  EXPECT_EQ(s.msUntilLastTimer(), 0);
}

}  // namespace
