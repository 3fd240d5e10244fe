#pragma once
// The desktop's stand-in for the distribution platform's SDK: its login yields the session id of the
// settings; its toolbar and payment have nothing to show.

#include <map>
#include <string>

#include "runtime/app.h"

namespace zapp {

class StandinSdk final : public rt::PlatformSdk {
 public:
  explicit StandinSdk(std::string sessionId) : sessionId_(std::move(sessionId)) {}
  void init(const std::map<std::string, std::string>& params) override { params_ = params; }
  /// Answers later on the event loop, as the platform's login screens would; without a session id in the
  /// settings the login fails.
  void login(std::function<void(bool ok, const std::string& sessionId)> done) override;
  void showToolbar(double, double) override {}
  void pay(const std::map<std::string, std::string>&) override {}
  bool paysOrders() const override { return false; }

 private:
  std::string sessionId_;
  std::map<std::string, std::string> params_;
};

}  // namespace zapp
