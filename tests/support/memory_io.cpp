// The in-memory socket, fetcher and HTTP of the tests.

#include <QCoreApplication>

#include "runtime/services_qt.h"
#include "support/test_runtime.h"

namespace rt::test {

void MemorySocket::connect(const std::string& h, uint16_t p) {
  // An open connection is replaced, as on the real socket; the client closed it, so no event.
  connected_ = false;
  inbox_.clear();
  host = h;
  port = p;
  ++connectCalls;
  connectPending = true;
}

void MemorySocket::close() {
  connected_ = false;
  connectPending = false;
}

bool MemorySocket::write(const std::string& bytes) {
  if (!connected_) {
    // As on the real socket: the error comes later on the Qt event loop (a test runs it with
    // QCoreApplication::processEvents()), never inside write(), and not after this socket is gone.
    auto probe = std::make_shared<rt::detail::AliveProbe>(*this);
    rt::detail::post(rt::detail::ioContext(), [this, probe] {
      if (!probe->alive()) return;
      probe->release();
      dispatch(rt::ev::IoError);
    });
    return false;
  }
  written += bytes;
  return true;
}

std::string MemorySocket::readAvailable() { return std::exchange(inbox_, {}); }

void MemorySocket::acceptConnect() {
  if (!connectPending) return;
  connectPending = false;
  connected_ = true;
  dispatch(rt::ev::Connect);
}

void MemorySocket::refuseConnect() {
  if (!connectPending) return;
  connectPending = false;
  connected_ = false;
  dispatch(rt::ev::IoError);
}

void MemorySocket::serverClose() {
  if (!connected_) return;
  connected_ = false;
  dispatch(rt::ev::Close);
}

void MemorySocket::resetConnection() {
  if (!connected_) return;
  connected_ = false;
  dispatch(rt::ev::IoError);
}

void MemorySocket::inject(const std::string& bytes) {
  inbox_ += bytes;
  dispatch(rt::ev::SocketData);
}

void MemoryFetcher::fetch(const std::string& url, std::size_t maxBytes, std::function<void(bool, std::string)> done) {
  requested.push_back(url);
  limits[url] = maxBytes;
  pending_.push_back({url, maxBytes, std::move(done)});
  if (autoDeliver) deliver();
}

int MemoryFetcher::deliver() {
  // Answers that a callback asks for while this runs wait for the next deliver().
  auto batch = std::exchange(pending_, {});
  for (auto& [url, maxBytes, done] : batch) {
    auto it = files.find(url);
    if (!done) continue;
    if (it == files.end() || it->second.size() > maxBytes) done(false, {});
    else done(true, it->second);
  }
  return int(batch.size());
}

void MemoryHttp::get(const std::string& url, std::function<void(const rt::HttpResult&)> done) {
  requested.push_back(url);
  pending_.emplace_back(url, std::move(done));
}

int MemoryHttp::deliver() {
  auto batch = std::exchange(pending_, {});
  for (auto& [url, done] : batch) {
    if (!done) continue;
    auto it = answers.find(url);
    if (it == answers.end())
      done(rt::HttpResult{.ok = false, .status = 0, .body = {}, .error = "no answer for " + url});
    else done(it->second);
  }
  return int(batch.size());
}

}  // namespace rt::test
