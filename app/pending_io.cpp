/*
 * Keeps the shared counters in step with network work: each goes up before a call is passed on and
 * down when its result arrives, and Drive::settle polls them to decide whether to go on waiting.
 */
#include "pending_io.h"

namespace zapp {

void CountingFetcher::fetch(const std::string& url, std::size_t maxBytes, std::function<void(bool, std::string)> done) {
  ++counts_.fetches;
  inner_.fetch(url, maxBytes, [this, done = std::move(done)](bool ok, std::string bytes) {
    // Lowered before the callback runs, so that a handler sees this fetch as finished and one it
    // starts is counted separately.
    --counts_.fetches;
    if (done) done(ok, std::move(bytes));
  });
}

void CountingHttp::get(const std::string& url, std::function<void(const rt::HttpResult&)> done) {
  ++counts_.requests;
  inner_.get(url, [this, done = std::move(done)](const rt::HttpResult& r) {
    --counts_.requests;
    if (done) done(r);
  });
}

CountingSocket::CountingSocket(std::unique_ptr<rt::Socket> inner, std::shared_ptr<PendingCounts> counts)
    : inner_(std::move(inner)), counts_(std::move(counts)) {
  for (const char* type :
       {rt::ev::Connect, rt::ev::Close, rt::ev::IoError, rt::ev::SecurityError, rt::ev::SocketData}) {
    const std::string t = type;
    forward_ += inner_->on(t, [this, t](rt::Event&) {
      if (t == rt::ev::SocketData) ++counts_->dataEvents;
      else setConnecting(false);
      dispatch(t);
    });
  }
}

CountingSocket::~CountingSocket() { setConnecting(false); }

void CountingSocket::setConnecting(bool on) {
  // Counts each attempt once: an error followed by a close would otherwise subtract twice and
  // drive the shared count below zero.
  if (on == connecting_) return;
  connecting_ = on;
  counts_->connects += on ? 1 : -1;
}

void CountingSocket::connect(const std::string& host, uint16_t port) {
  setConnecting(true);
  inner_->connect(host, port);
}

void CountingSocket::close() {
  setConnecting(false);
  inner_->close();
}

bool CountingSocket::write(const std::string& bytes) {
  const bool ok = inner_->write(bytes);
  // A failed write brings no answer, so counting it would make settle wait for nothing.
  if (ok) ++counts_->writes;
  return ok;
}

}  // namespace zapp
