// Countdowns: the text at once and at every tick, the end after the whole seconds left, the endless run of a
// moment that has passed or is 0, restarts, stops, and subclasses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ZcountDown.h"
#include "common/ZstringSplit.h"
#include "common/Ztime.h"
#include "support/test_runtime.h"

namespace {

class CountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server 40 seconds ahead of the phone: every moment below is a server moment.
    Ztime::setTimeGap({"0", std::to_string(rt.clock.epochMs() / 1000 + 40)});
    field->setText("-");
  }

  uint32_t now() const { return Ztime::getNowExpireSecond(); }
  std::string text() const { return field->text(); }

  rt::test::TestRuntime rt;
  std::shared_ptr<rt::TextField> field = std::make_shared<rt::TextField>();
};

TEST_F(CountdownTest, TextForTheTimeLeft) {
  struct Case {
    uint32_t left;
    bool clockForm;
    const char* text;
  };
  const Case cases[] = {
      {3, false, "3秒"},       {60, false, "60秒"},       {61, false, "1分1秒"},       {3600, false, "60分0秒"},
      {3601, false, "1时0分"}, {86400, false, "24时0分"}, {86401, false, "1天0时"},    {90061, false, "1天1时"},
      {0, true, "00:00:00"},   {3725, true, "01:02:05"},  {360000, true, "100:00:00"},
  };
  for (const Case& c : cases) {
    ZcountDown::Hooks hooks;
    if (c.clockForm) hooks.formatter = [](uint32_t s) { return ZstringSplit::getTimeFormat(s); };
    ZcountDown cd(now() + c.left, field.get(), hooks);
    EXPECT_EQ(text(), "-") << "nothing runs before start";
    cd.start();
    EXPECT_EQ(text(), c.text) << c.left << " seconds";
    field->setText("-");
  }
}

TEST_F(CountdownTest, TicksForTheSecondsLeftThenFinishes) {
  std::vector<std::string> log;
  ZcountDown cd(now() + 3, field.get(),
                {.onTick = [&] { log.push_back("tick, field " + text()); },
                 .onFinish = [&] { log.push_back("finish, field " + text()); }});
  int timerEnds = 0;
  rt::Connection end = cd.getTimer().on(rt::ev::TimerComplete, [&](rt::Event&) { ++timerEnds; });
  cd.start();
  EXPECT_EQ(text(), "3秒");
  EXPECT_EQ(cd.getExpire(), now() + 3);

  rt.advance(999);
  EXPECT_TRUE(log.empty());
  rt.advance(1);
  EXPECT_EQ(text(), "2秒");
  rt.advance(2000);
  // Each hook runs before the text is written; the end comes right after the third tick.
  EXPECT_EQ(log,
            (std::vector<std::string>{"tick, field 3秒", "tick, field 2秒", "tick, field 1秒", "finish, field 0秒"}));
  EXPECT_EQ(text(), "0秒");
  EXPECT_EQ(timerEnds, 1);

  field->setText("-");
  rt.advance(10000);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(text(), "-");
  end.disconnect();
}

TEST_F(CountdownTest, PassedOrZeroMomentTicksWithoutEnd) {
  for (uint32_t moment : {0u, now() - 5}) {
    int ticks = 0, finishes = 0;
    ZcountDown cd(moment, field.get(), {.onTick = [&] { ++ticks; }, .onFinish = [&] { ++finishes; }});
    cd.start();
    EXPECT_EQ(text(), "0秒");
    for (int i = 1; i <= 30; ++i) {
      field->setText("-");
      rt.advance(1000);
      ASSERT_EQ(text(), "0秒") << "tick " << i;
    }
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(finishes, 0);

    // A moment in the future starts a run that ends.
    cd.updateZcountDown(now() + 2);
    EXPECT_EQ(text(), "2秒");
    rt.advance(2000);
    EXPECT_EQ(ticks, 32);
    EXPECT_EQ(finishes, 1);
    rt.advance(5000);
    EXPECT_EQ(ticks, 32);
  }
}

TEST_F(CountdownTest, RestartCountsTheNewTimeFromTheCall) {
  std::vector<int64_t> tickTimes;
  int finishes = 0;
  ZcountDown cd(now() + 5, field.get(),
                {.onTick = [&] { tickTimes.push_back(rt.clock.now()); }, .onFinish = [&] { ++finishes; }});
  cd.start();
  rt.advance(1500);
  cd.updateZcountDown(now() + 2);
  EXPECT_EQ(text(), "2秒");
  rt.advance(10000);
  EXPECT_EQ(tickTimes, (std::vector<int64_t>{1000, 2500, 3500}));
  EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, StopKeepsTheLastText) {
  int ticks = 0, finishes = 0;
  ZcountDown cd(now() + 5, field.get(), {.onTick = [&] { ++ticks; }, .onFinish = [&] { ++finishes; }});
  cd.start();
  rt.advance(2000);
  cd.stop();
  rt.advance(10000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(text(), "3秒");
}

TEST_F(CountdownTest, NewClockGapShowsAtOnceButKeepsTheEnd) {
  int finishes = 0;
  ZcountDown cd(now() + 10, field.get(), {.onFinish = [&] { ++finishes; }});
  cd.start();
  rt.advance(1000);
  EXPECT_EQ(text(), "9秒");
  // The server's clock turns out 4 seconds further ahead.
  Ztime::setTimeGap({"0", std::to_string(rt.clock.epochMs() / 1000 + 44)});
  rt.advance(1000);
  EXPECT_EQ(text(), "4秒");
  rt.advance(4000);
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(text(), "0秒");
  rt.advance(4000);  // still ten ticks in all
  EXPECT_EQ(finishes, 1);
}

// A countdown of the kind the player panel makes: its own text for a full value (the moment 0) and an end step
// that asks for a new value instead of a finish hook.
class FullValueCountdown : public ZcountDown {
 public:
  FullValueCountdown(uint32_t expire, rt::TextField* field, int& asked) : ZcountDown(expire, field), _asked(asked) {}
  std::string getTimeStr() const override { return getExpire() == 0 ? "已达最大值" : ZcountDown::getTimeStr(); }

 protected:
  void _countDownReach() override { ++_asked; }

 private:
  int& _asked;
};

TEST_F(CountdownTest, SubclassStepsRunFromTheStart) {
  int asked = 0;
  FullValueCountdown cd(0, field.get(), asked);
  cd.start();
  EXPECT_EQ(text(), "已达最大值");
  field->setText("-");
  rt.advance(60000);
  EXPECT_EQ(text(), "已达最大值");
  EXPECT_EQ(asked, 0);

  cd.updateZcountDown(now() + 2);
  EXPECT_EQ(text(), "2秒");
  rt.advance(2000);
  EXPECT_EQ(asked, 1);
}

TEST_F(CountdownTest, HookMayDropItsCountdownOrItsField) {
  std::unique_ptr<ZcountDown> cd;
  cd = std::make_unique<ZcountDown>(now() + 1, field.get(), ZcountDown::Hooks{.onFinish = [&] { cd.reset(); }});
  cd->start();
  rt.advance(1000);
  EXPECT_EQ(cd, nullptr);
  EXPECT_EQ(text(), "0秒");  // the tick wrote it; the end had nothing left to write with

  ZcountDown other(now() + 3, field.get());
  other.start();
  field.reset();
  rt.advance(5000);  // the field is gone: nothing to write, nothing fails
  EXPECT_FALSE(other.getTimer().running());
}

}  // namespace
