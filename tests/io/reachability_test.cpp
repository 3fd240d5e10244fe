// The reachability monitor, polled through rt::http() on the in-memory HTTP and the manual clock,
// and the Qt HTTP client against a local responder.

#include <gtest/gtest.h>

#include "io/io_support.h"
#include "runtime/clock.h"
#include "runtime/net.h"
#include "support/test_runtime.h"

namespace {

// Follows the reachability monitor through its cycle of request, answer, report and next poll,
// without real time or network. Scheduler and HTTP client are installed globally, and a test moves
// things on by hand: deliver() brings the answers and advance() lets the interval pass. Stopping,
// restarting or destroying the monitor must make older answers and polls count for nothing. The
// last test leaves the fixture and asks the default HTTP client over real connections.
class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::installScheduler(&scheduler);
    rt::installHttp(&web);
    web.answers[url] = rt::HttpResult{.ok = true, .status = 200, .body = "ok", .error = {}};
  }
  void TearDown() override { rt::installHttp(nullptr); }

  const std::string url = "http://www.example.com/";
  // Must stay above scheduler, which is built from it, since members are constructed in the order
  // of their declaration.
  rt::ManualClock clock;
  rt::Scheduler scheduler{clock};
  rt::test::MemoryHttp web;
};

TEST_F(ReachabilityTest, ReportsEachAnswerAndPollsAgainAfterTheInterval) {
  rt::Reachability r(url, 5000);
  std::vector<bool> reports;
  rt::Connection c = r.on(rt::ev::Status, [&](rt::Event&) { reports.push_back(r.available()); });
  r.start();
  EXPECT_TRUE(r.running());
  EXPECT_EQ(web.requested.size(), 1u);
  EXPECT_TRUE(reports.empty()) << "the status comes with the answer, not inside start()";
  web.deliver();
  EXPECT_EQ(reports, std::vector<bool>{true});

  web.answers.clear();  // the network goes away
  // The interval ends at exactly 5000 ms: nothing is sent at 4999, and one more millisecond brings
  // the second request.
  scheduler.advance(4999);
  EXPECT_EQ(web.requested.size(), 1u);
  scheduler.advance(1);
  EXPECT_EQ(web.requested.size(), 2u);
  web.deliver();
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
  EXPECT_FALSE(r.available());
}

TEST_F(ReachabilityTest, FirstReportDecidesWhenTheListenerStopsTheMonitor) {
  rt::Reachability r(url, 1000);
  int reports = 0;
  rt::Connection c = r.on(rt::ev::Status, [&](rt::Event&) {
    ++reports;
    r.stop();
  });
  r.start();
  web.deliver();
  // Ten intervals pass without a new request, so stopping inside the listener also prevents the
  // poll that would have followed.
  scheduler.advance(10000);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(web.requested.size(), 1u);
  EXPECT_FALSE(r.running());

  // Started again (the dialog's button), it polls afresh and its first report decides again.
  r.start();
  EXPECT_EQ(web.requested.size(), 2u);
  web.deliver();
  EXPECT_EQ(reports, 2);
}

TEST_F(ReachabilityTest, AnswerAfterStopOrDestructionIsNotReported) {
  int reports = 0;
  {
    rt::Reachability r(url, 1000);
    rt::Connection c = r.on(rt::ev::Status, [&](rt::Event&) { ++reports; });
    r.start();
    r.stop();
    web.deliver();
    EXPECT_EQ(reports, 0);
    r.start();
    r.stop();
    r.start();  // only the answer to this last poll counts
    EXPECT_EQ(web.requested.size(), 3u);
    // Answers the second and third requests together. The second belongs to a run that was
    // stopped, so the count rises by one and not two.
    web.deliver();
    EXPECT_EQ(reports, 1);
    // Half the interval passes, so the monitor is destroyed with its next poll still to come.
    scheduler.advance(500);
  }
  scheduler.advance(1000);  // the next poll of a destroyed monitor never runs
  EXPECT_EQ(web.requested.size(), 3u);
  rt::Reachability* gone = new rt::Reachability(url, 1000);
  gone->start();
  // The request is still open here, so its answer arrives after the monitor is gone and must not
  // reach it.
  delete gone;
  web.deliver();
  EXPECT_EQ(reports, 1);
}

TEST(QtHttp, GetsTextAnswersAndReportsFailuresLater) {
  iotest::HttpResponder server;
  // The responder compares the path as received, query included, so %20 has to arrive neither
  // decoded nor escaped again. Otherwise the answer would be 404.
  server.routes["/php_uc/test.php?sid=a%20b&game_type=2"] = {200, "{\"data\":{\"ucid\":\"7\"}}", 0};
  std::map<std::string, rt::HttpResult> got;
  auto ask = [&](const std::string& key, const std::string& url) {
    // The callback runs after ask has returned, so it holds its own copy of key.
    rt::http().get(url, [&got, key](const rt::HttpResult& r) { got[key] = r; });
  };
  ask("ok", server.url("/php_uc/test.php?sid=a%20b&game_type=2"));
  ask("404", server.url("/missing"));
  ask("refused", "http://127.0.0.1:" + std::to_string(iotest::closedPort()) + "/");
  ask("file", "file:///etc/hostname");
  EXPECT_TRUE(got.empty()) << "never inside get()";
  ASSERT_TRUE(iotest::waitUntil([&] { return got.size() == 4; }));
  EXPECT_TRUE(got["ok"].ok);
  EXPECT_EQ(got["ok"].status, 200);
  EXPECT_EQ(got["ok"].body, "{\"data\":{\"ucid\":\"7\"}}");
  EXPECT_FALSE(got["404"].ok);
  EXPECT_EQ(got["404"].status, 404);
  EXPECT_FALSE(got["refused"].ok);
  // Status 0 means that no HTTP answer came at all, unlike the 404 above. The reason is then found
  // in error.
  EXPECT_EQ(got["refused"].status, 0);
  EXPECT_FALSE(got["refused"].error.empty());
  EXPECT_FALSE(got["file"].ok);
}

}  // namespace
