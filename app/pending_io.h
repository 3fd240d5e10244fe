#pragma once
// Decorators over the runtime's network services that count what is under way, so that drive mode can let
// the answers of loopback servers arrive inside the manual time step that caused them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/loader.h"
#include "runtime/net.h"

namespace zapp {

struct PendingCounts {
  int fetches = 0;
  int requests = 0;
  int connects = 0;
  /// Requests written and data events received, over the run.
  uint64_t writes = 0;
  uint64_t dataEvents = 0;
};

class CountingFetcher final : public rt::Fetcher {
 public:
  CountingFetcher(rt::Fetcher& inner, PendingCounts& counts) : inner_(inner), counts_(counts) {}
  void fetch(const std::string& url, std::size_t maxBytes, std::function<void(bool, std::string)> done) override;

 private:
  rt::Fetcher& inner_;
  PendingCounts& counts_;
};

class CountingHttp final : public rt::Http {
 public:
  CountingHttp(rt::Http& inner, PendingCounts& counts) : inner_(inner), counts_(counts) {}
  void get(const std::string& url, std::function<void(const rt::HttpResult&)> done) override;

 private:
  rt::Http& inner_;
  PendingCounts& counts_;
};

/// A socket that forwards to another one and passes its events on as its own.
class CountingSocket final : public rt::Socket {
 public:
  CountingSocket(std::unique_ptr<rt::Socket> inner, std::shared_ptr<PendingCounts> counts);
  ~CountingSocket() override;
  void connect(const std::string& host, uint16_t port) override;
  void close() override;
  bool connected() const override { return inner_->connected(); }
  bool write(const std::string& bytes) override;
  std::string readAvailable() override { return inner_->readAvailable(); }
  size_t bytesAvailable() const override { return inner_->bytesAvailable(); }
  void loadPolicyFile(const std::string& host, uint16_t port) override { inner_->loadPolicyFile(host, port); }

 private:
  void setConnecting(bool on);
  std::unique_ptr<rt::Socket> inner_;
  std::shared_ptr<PendingCounts> counts_;
  bool connecting_ = false;
  rt::Connections forward_;
};

}  // namespace zapp
