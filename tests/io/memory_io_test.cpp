// The in-memory socket of the tests behaves like the real one where the client can tell.

#include <gtest/gtest.h>

#include "io/io_support.h"
#include "support/test_runtime.h"

namespace {

// Holds the test doubles for sockets, fetches and HTTP to the behaviour that client code relies
// on. The socket moves only when the test plays the server, by accepting, refusing, sending or
// closing, and each move raises the matching event. A failed write is the exception, as its event
// comes from the event loop. Fetcher and HTTP client queue requests until deliver(), then answer
// from their tables.
TEST(MemorySocket, ConnectsExchangesBytesAndCloses) {
  rt::test::MemorySocket s;
  std::vector<std::string> events;
  rt::Connections conns;
  for (const char* t : {rt::ev::Connect, rt::ev::Close, rt::ev::IoError, rt::ev::SocketData})
    conns += s.on(t, [&events, t](rt::Event&) { events.push_back(t); });

  s.connect("10.0.0.1", 8001);
  EXPECT_TRUE(s.connectPending);
  EXPECT_FALSE(s.connected());
  s.acceptConnect();
  EXPECT_TRUE(s.connected());
  EXPECT_TRUE(s.write("0004abcd"));
  s.inject("0002ok");
  EXPECT_EQ(s.bytesAvailable(), 6u);
  EXPECT_EQ(s.readAvailable(), "0002ok");
  s.serverClose();
  EXPECT_FALSE(s.connected());
  // The same object can connect again after a close. This attempt is refused, which gives IoError
  // and no second Close.
  s.connect("10.0.0.1", 8001);
  s.refuseConnect();
  EXPECT_EQ(events, (std::vector<std::string>{rt::ev::Connect, rt::ev::SocketData, rt::ev::Close, rt::ev::IoError}));
  // Bytes written over the first connection are still there, so a reconnect does not clear the
  // record.
  EXPECT_EQ(s.written, "0004abcd");
  EXPECT_EQ(s.connectCalls, 2);
  EXPECT_EQ(s.host, "10.0.0.1");
  EXPECT_EQ(s.port, 8001);
}

TEST(MemorySocket, FailedWriteRaisesIoErrorLaterOnTheLoop) {
  rt::test::MemorySocket s;
  int errors = 0;
  rt::Connection c = s.on(rt::ev::IoError, [&](rt::Event&) { ++errors; });
  // The socket was never connected. The caller learns this at once from the result, and listeners
  // only later.
  EXPECT_FALSE(s.write("0004abcd"));
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(s.written.empty());
  ASSERT_TRUE(iotest::waitUntil([&] { return errors == 1; }));

  // A socket destroyed before the loop runs gets no event and nothing breaks.
  auto gone = std::make_unique<rt::test::MemorySocket>();
  EXPECT_FALSE(gone->write("x"));
  gone.reset();
  iotest::spin(20);
  EXPECT_EQ(errors, 1);
}

TEST(MemoryFetcherAndHttp, AnswerOnDeliverFromTheirTables) {
  rt::test::MemoryFetcher f;
  f.files["a"] = "A";
  std::vector<std::string> got;
  f.fetch("a", [&](bool ok, std::string b) { got.push_back((ok ? "ok:" : "failed:") + b); });
  f.fetch("b", [&](bool ok, std::string b) { got.push_back((ok ? "ok:" : "failed:") + b); });
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(f.deliver(), 2);
  // An address without an entry in the table is answered as a failure with an empty body.
  EXPECT_EQ(got, (std::vector<std::string>{"ok:A", "failed:"}));
  EXPECT_EQ(f.requested, (std::vector<std::string>{"a", "b"}));

  rt::test::MemoryHttp h;
  h.answers["u"] = rt::HttpResult{.ok = true, .status = 200, .body = "x", .error = {}};
  std::vector<rt::HttpResult> answers;
  h.get("u", [&](const rt::HttpResult& r) { answers.push_back(r); });
  h.get("v", [&](const rt::HttpResult& r) { answers.push_back(r); });
  EXPECT_EQ(h.deliver(), 2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].body, "x");
  EXPECT_FALSE(answers[1].ok);
}

}  // namespace
