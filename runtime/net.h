#pragma once
// Network: the TCP socket, HTTP GET for a text answer, and the reachability probe.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/events.h"

namespace rt {

// A TCP client socket. Events: ev::Connect, ev::Close (closed by the peer), ev::IoError
// (refused, dropped, failed write), ev::SocketData (bytes arrived; read them with readAvailable).
class Socket : public EventDispatcher {
 public:
  ~Socket() override = default;
  /// Opens a connection; an open one is closed first. The outcome comes as an event.
  virtual void connect(const std::string& host, uint16_t port) = 0;
  virtual void close() = 0;
  virtual bool connected() const = 0;
  /// Writes and flushes bytes; on failure (not connected) raises ev::IoError later and returns false.
  virtual bool write(const std::string& bytes) = 0;
  /// Takes every byte received and not yet read.
  virtual std::string readAvailable() = 0;
  /// Number of bytes received and not yet read.
  virtual size_t bytesAvailable() const = 0;
  /// The permission-policy step of some platforms; ours has none.
  virtual void loadPolicyFile(const std::string& /*host*/, uint16_t /*port*/) {}
};

/// Makes a socket of the installed kind (Qt in the app, in-memory in tests).
std::unique_ptr<Socket> makeSocket();
void installSocketFactory(std::function<std::unique_ptr<Socket>()> f);

struct HttpResult {
  bool ok = false;  ///< a 2xx answer arrived
  int status = 0;   ///< HTTP status, 0 if none
  std::string body{};
  std::string error{};  ///< why it failed, for messages
};

// HTTP GET of a text answer; the callback runs later on the event loop.
class Http {
 public:
  virtual ~Http() = default;
  virtual void get(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
};
Http& http();
void installHttp(Http* h);

/// Percent-encodes a query value (UTF-8 bytes).
std::string urlEncode(const std::string& s);

// Polls a web address through rt::http(); ev::Status after each answer, available() tells the
// outcome (a 2xx answer). The next poll is pollMs after an answer, on the installed scheduler.
class Reachability : public EventDispatcher {
 public:
  explicit Reachability(std::string url, int64_t pollMs = 5000);
  ~Reachability() override;
  void start();
  void stop();
  bool running() const { return running_; }
  bool available() const { return available_; }

 private:
  void poll();
  std::string url_;
  int64_t pollMs_;
  bool running_ = false;
  bool available_ = false;
  uint64_t generation_ = 0;
  Connection next_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
