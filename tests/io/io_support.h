#pragma once
// Helpers of the I/O tests: running the Qt event loop until something happened (with a wall-clock
// limit, in the tests only), and a tiny HTTP responder on 127.0.0.1.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace iotest {

/// Runs the event loop until pred() holds or timeoutMs of wall time passed; returns pred().
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!pred()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

/// Runs the event loop for about ms of wall time (to see that nothing more happens).
inline void spin(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Answers GET requests from a table of paths; unknown paths get 404. Each answer may be held
// back for a while, so that tests can see how many requests are open at once.
class HttpResponder {
 public:
  struct Route {
    int status = 200;
    std::string body;
    int delayMs = 0;
    bool announceLength = true;  ///< false: no Content-Length, the body ends with the connection
  };

  HttpResponder() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) accept(s);
    });
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
  std::string url(const std::string& path) const { return base() + path; }

  std::map<std::string, Route> routes;
  std::vector<std::string> requested;  ///< paths in the order the requests arrived
  int open = 0;                        ///< requests received and not yet answered
  int maxOpen = 0;

 private:
  void accept(QTcpSocket* s) {
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    auto buf = std::make_shared<QByteArray>();
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
      buf->append(s->readAll());
      if (!buf->contains("\r\n\r\n")) return;
      QList<QByteArray> line = buf->left(buf->indexOf("\r\n")).split(' ');
      std::string path = line.size() >= 2 ? line[1].toStdString() : "";
      buf->clear();
      requested.push_back(path);
      maxOpen = std::max(maxOpen, ++open);
      auto it = routes.find(path);
      Route r = it == routes.end() ? Route{404, "not found", 0} : it->second;
      QTimer::singleShot(r.delayMs, s, [this, s, r] {
        --open;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n";
        if (r.announceLength) reply += "Content-Length: " + QByteArray::number(qsizetype(r.body.size())) + "\r\n";
        reply += "Connection: close\r\n\r\n" + QByteArray(r.body.data(), qsizetype(r.body.size()));
        s->write(reply);
        s->disconnectFromHost();
      });
    });
  }

  QTcpServer server_;
};

/// A port on 127.0.0.1 with nothing listening (taken from a server that was closed again).
inline uint16_t closedPort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  uint16_t p = s.serverPort();
  s.close();
  return p;
}

}  // namespace iotest
