// The server clock: the gap to the local clock, the seconds left until a moment and the time passed since one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Ztime.h"
#include "support/test_runtime.h"

namespace {

class ServerClockTest : public ::testing::Test {
 protected:
  /// The local clock in whole seconds.
  uint32_t local() const { return uint32_t(rt.clock.epochMs() / 1000); }
  /// A time message from a server whose clock is gap seconds ahead of the local one.
  void serverAhead(int64_t gap) { Ztime::setTimeGap({"0", std::to_string(int64_t(local()) + gap)}); }

  rt::test::TestRuntime rt;
};

TEST_F(ServerClockTest, GapFollowsTheTimeMessageEitherWay) {
  serverAhead(100);
  EXPECT_EQ(Ztime::getTimeGap(), 100);
  EXPECT_EQ(Ztime::getNowExpireSecond(), local() + 100);
  EXPECT_EQ(Ztime::getFitureTime(local() + 160), 60u);
  EXPECT_EQ(Ztime::getFitureTimeStr(local() + 160), "60秒");

  // A phone ahead of the server: the gap is negative and the server's now is behind the local clock.
  serverAhead(-250);
  EXPECT_EQ(Ztime::getTimeGap(), -250);
  EXPECT_LT(Ztime::getNowExpireSecond(), local());
  EXPECT_EQ(Ztime::getNowExpireSecond(), local() - 250);

  // The gap holds while the clock runs on.
  rt.advance(5000);
  EXPECT_EQ(Ztime::getTimeGap(), -250);
  EXPECT_EQ(Ztime::getNowExpireSecond(), local() - 250);
}

TEST_F(ServerClockTest, LocalMillisecondsAreCutOff) {
  rt.advance(999);
  serverAhead(0);
  EXPECT_EQ(Ztime::getTimeGap(), 0);
  const uint32_t now = Ztime::getNowExpireSecond();
  rt.advance(1);  // the next whole local second
  EXPECT_EQ(Ztime::getNowExpireSecond(), now + 1);
}

TEST_F(ServerClockTest, UnreadableTimeKeepsTheGap) {
  const std::vector<std::vector<std::string>> bad = {
      {"0"},                      // no time
      {"0", ""},                  // empty
      {"0", "abc"},               // no number
      {"0", "12x"},               // trailing text
      {"0", " 12"},               // leading space
      {"0", "-5"},                // negative
      {"0", "4294967296"},        // beyond 32 bits
      {"0", "1700000000", "17"},  // more than one field
  };
  for (const auto& fields : bad) {
    serverAhead(100);
    Ztime::setTimeGap(fields);
    EXPECT_EQ(Ztime::getTimeGap(), 100) << fields.size() << " fields, last \"" << fields.back() << "\"";
  }
}

TEST_F(ServerClockTest, TimeLeftAndTimePassed) {
  serverAhead(30);
  const uint32_t now = Ztime::getNowExpireSecond();
  EXPECT_EQ(Ztime::getFitureTime(now), 0u);
  EXPECT_EQ(Ztime::getFitureTime(now - 10), 0u);
  EXPECT_EQ(Ztime::getFitureTime(0), 0u);
  EXPECT_EQ(Ztime::getFitureTime(now + 1), 1u);
  EXPECT_EQ(Ztime::getFitureTimeFormat(now + 3725), "01:02:05");

  EXPECT_EQ(Ztime::getGapTimeStr(now - 61), "1分1秒");
  EXPECT_EQ(Ztime::getGapTimeStr(now), "0秒");
  EXPECT_EQ(Ztime::getGapTimeStr(now + 500), "0秒");
}

TEST_F(ServerClockTest, LongDurationsAreWrittenInFull) {
  serverAhead(0);
  const uint32_t now = Ztime::getNowExpireSecond();
  EXPECT_EQ(Ztime::getFitureTimeFormat(now + 99 * 3600 + 59 * 60 + 59), "99:59:59");
  EXPECT_EQ(Ztime::getFitureTimeFormat(now + 100 * 3600), "100:00:00");
  EXPECT_EQ(Ztime::getFitureTimeFormat(now + 250 * 3600 + 61), "250:01:01");
}

}  // namespace
