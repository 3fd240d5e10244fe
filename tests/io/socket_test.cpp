// rt::Socket on Qt against a real listening socket on 127.0.0.1.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "io/io_support.h"
#include "runtime/net.h"

namespace {

using iotest::waitUntil;

// Keeps the names of the four socket events in order of arrival, so a test can check both what
// came and what stayed away. The listeners capture this, so a recorder must stay at its address
// while they are registered.
struct Recorder {
  explicit Recorder(rt::Socket& s) {
    for (const char* t : {rt::ev::Connect, rt::ev::Close, rt::ev::IoError, rt::ev::SocketData})
      conns += s.on(t, [this, t](rt::Event&) { events.push_back(t); });
  }
  int count(const std::string& t) const { return int(std::count(events.begin(), events.end(), t)); }
  std::vector<std::string> events;
  // Declared after events and therefore destroyed before it.
  rt::Connections conns;
};

class SocketTest : public ::testing::Test {
 protected:
  // Port 0 lets the system pick a free port, which the tests read back with serverPort().
  void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0)); }

  // Waits for the client's connection to arrive at the server.
  QTcpSocket* acceptPeer() {
    // The wait can run out, so callers must check the result for null before they use it.
    if (!waitUntil([&] { return server.hasPendingConnections(); })) return nullptr;
    // Qt makes the returned socket a child of the server, so it is deleted with the server and the
    // tests must not delete it.
    return server.nextPendingConnection();
  }

  QTcpServer server;
};

TEST_F(SocketTest, ConnectsExchangesBytesAndReportsTheServersClose) {
  auto sock = rt::makeSocket();
  Recorder rec(*sock);
  sock->connect("127.0.0.1", server.serverPort());
  EXPECT_TRUE(rec.events.empty()) << "the outcome comes later on the loop";
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::Connect) == 1; }));
  EXPECT_TRUE(sock->connected());
  QTcpSocket* peer = acceptPeer();
  ASSERT_NE(peer, nullptr);

  // The length counts bytes, not characters: 4 ASCII digits plus one character of 3 UTF-8 bytes
  // make 7.
  EXPECT_TRUE(sock->write(std::string("0004\xE4\xB8\xAD", 7)));
  QByteArray got;
  ASSERT_TRUE(waitUntil([&] {
    // TCP may deliver the bytes in pieces, so each poll appends what has arrived until all 7 are
    // there.
    got += peer->readAll();
    return got.size() >= 7;
  }));
  EXPECT_EQ(got, QByteArray("0004\xE4\xB8\xAD", 7));

  // The explicit length keeps the final NUL: 4 digits, 2 letters and the NUL make 7, where a C
  // string would end after 6.
  peer->write(QByteArray("0002ok\0", 7));
  peer->flush();
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::SocketData) >= 1; }));
  // The event only announces the data. The bytes stay buffered until readAvailable() takes them,
  // after which the count is 0.
  EXPECT_EQ(sock->bytesAvailable(), 7u);
  EXPECT_EQ(sock->readAvailable(), std::string("0002ok\0", 7));
  EXPECT_EQ(sock->bytesAvailable(), 0u);

  // Bytes sent just before the close stay readable after it.
  peer->write("tail");
  // Qt sends what is still queued before it closes, so "tail" goes out ahead of the end of the
  // connection.
  peer->disconnectFromHost();
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::Close) == 1; }));
  EXPECT_FALSE(sock->connected());
  std::string rest = sock->readAvailable();
  EXPECT_EQ(rest, "tail");
  // Leaves time for a late second Close, or for an IoError, since Qt itself reports a remote close
  // as a socket error.
  iotest::spin(100);
  EXPECT_EQ(rec.count(rt::ev::Close), 1);
  EXPECT_EQ(rec.count(rt::ev::IoError), 0);
}

TEST_F(SocketTest, RefusedConnectionIsAnIoErrorLater) {
  auto sock = rt::makeSocket();
  Recorder rec(*sock);
  sock->connect("127.0.0.1", iotest::closedPort());
  EXPECT_TRUE(rec.events.empty());
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::IoError) == 1; }));
  iotest::spin(50);
  // Comparing the whole list also rules out a Connect or Close beside the error.
  EXPECT_EQ(rec.events, std::vector<std::string>{rt::ev::IoError});
  EXPECT_FALSE(sock->connected());
}

TEST_F(SocketTest, WriteWithoutConnectionFailsAndRaisesIoErrorLater) {
  auto sock = rt::makeSocket();
  Recorder rec(*sock);
  EXPECT_FALSE(sock->write("0004abcd"));
  EXPECT_TRUE(rec.events.empty()) << "never inside write()";
  // Waiting for this error first means that the count of 2 further down can only come from the
  // second write.
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::IoError) == 1; }));

  // After the client closed its own connection a write fails the same way; the close itself is silent.
  sock->connect("127.0.0.1", server.serverPort());
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::Connect) == 1; }));
  QTcpSocket* peer = acceptPeer();
  ASSERT_NE(peer, nullptr);
  sock->close();
  EXPECT_FALSE(sock->connected());
  EXPECT_FALSE(sock->write("x"));
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::IoError) == 2; }));
  iotest::spin(100);
  EXPECT_EQ(rec.count(rt::ev::Close), 0);
  // The peer must still see the connection end, although the client's own listeners hear nothing
  // of it.
  EXPECT_TRUE(waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(SocketTest, ListenerThatReconnectsIsNeverReentered) {
  auto sock = rt::makeSocket();
  const uint16_t refused = iotest::closedPort();
  int depth = 0, maxDepth = 0, errors = 0;
  // An error raised inside connect() would enter this listener again before --depth and push
  // maxDepth to 2.
  rt::Connection c = sock->on(rt::ev::IoError, [&](rt::Event&) {
    maxDepth = std::max(maxDepth, ++depth);
    // The first connect gives error 1, and the listener reconnects on errors 1 and 2, so the chain
    // stops at 3.
    if (++errors < 3) sock->connect("127.0.0.1", refused);
    --depth;
  });
  sock->connect("127.0.0.1", refused);
  ASSERT_TRUE(waitUntil([&] { return errors == 3; }));
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(SocketTest, NewConnectReplacesTheOpenOneWithoutEventsFromTheOld) {
  QTcpServer second;
  ASSERT_TRUE(second.listen(QHostAddress::LocalHost, 0));
  auto sock = rt::makeSocket();
  Recorder rec(*sock);
  sock->connect("127.0.0.1", server.serverPort());
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::Connect) == 1; }));
  QTcpSocket* oldPeer = acceptPeer();
  ASSERT_NE(oldPeer, nullptr);
  // The test does not wait for these bytes to be read, so they may be in flight or buffered when
  // the connection is replaced.
  oldPeer->write("stale");
  oldPeer->flush();

  sock->connect("127.0.0.1", second.serverPort());
  ASSERT_TRUE(waitUntil([&] { return rec.count(rt::ev::Connect) == 2; }));
  // The client can see its connection established before the server's loop has picked it up.
  ASSERT_TRUE(waitUntil([&] { return second.hasPendingConnections(); }));
  QTcpSocket* newPeer = second.nextPendingConnection();
  EXPECT_TRUE(waitUntil([&] { return oldPeer->state() == QAbstractSocket::UnconnectedState; }));
  iotest::spin(100);
  EXPECT_EQ(rec.count(rt::ev::Close), 0);
  EXPECT_EQ(rec.count(rt::ev::IoError), 0);
  EXPECT_EQ(sock->readAvailable(), "") << "bytes of the old connection are not read on the new one";

  newPeer->write("fresh");
  newPeer->flush();
  // Exactly 5 bytes: a leftover "stale" would make it 10 and the wait would run out.
  ASSERT_TRUE(waitUntil([&] { return sock->bytesAvailable() == 5; }));
  EXPECT_EQ(sock->readAvailable(), "fresh");
}

TEST_F(SocketTest, ListenerMayDestroyTheSocket) {
  auto sock = rt::makeSocket();
  int events = 0;
  rt::Connections conns;
  for (const char* t : {rt::ev::SocketData, rt::ev::Close})
    conns += sock->on(t, [&](rt::Event&) {
      ++events;
      // Destroys the socket while it is still calling this listener, so the code that raises the
      // event must not touch the socket afterwards.
      sock.reset();
    });
  sock->connect("127.0.0.1", server.serverPort());
  QTcpSocket* peer = acceptPeer();
  ASSERT_NE(peer, nullptr);
  peer->write("last words");
  peer->disconnectFromHost();
  ASSERT_TRUE(waitUntil([&] { return sock == nullptr; }));
  iotest::spin(100);
  // Both data and a close were due, but the first event destroys the socket, so the second must
  // not arrive.
  EXPECT_EQ(events, 1);
}

TEST_F(SocketTest, SocketDestroyedWithEventsPendingIsQuiet) {
  auto sock = rt::makeSocket();
  bool called = false;
  // The connection object is still held when the socket goes, so the silence is due to the
  // socket's destruction and not to unsubscribing.
  rt::Connection c = sock->on(rt::ev::IoError, [&](rt::Event&) { called = true; });
  EXPECT_FALSE(sock->write("x"));
  sock->connect("127.0.0.1", iotest::closedPort());
  sock.reset();
  iotest::spin(100);
  EXPECT_FALSE(called);
}

}  // namespace
