#pragma once
// The application's life and the services of the device and platform around it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events.h"

namespace rt {

// A hosting web page's script (none on the desktop).
class PageBridge {
 public:
  virtual ~PageBridge() = default;
  /// Calls a page function; its result as text (empty if none).
  virtual std::string call(const std::string& fn, const std::vector<std::string>& args) = 0;
  /// Lets the page call fn under a name.
  virtual void expose(const std::string& name, std::function<std::string(const std::vector<std::string>&)> fn) = 0;
};

// The distribution platform's SDK: our stand-in yields the session id of the settings.
class PlatformSdk {
 public:
  virtual ~PlatformSdk() = default;
  virtual void init(const std::map<std::string, std::string>& params) = 0;
  /// Runs the platform login; done(ok, sessionId). Cancelled or failed: ok false.
  virtual void login(std::function<void(bool ok, const std::string& sessionId)> done) = 0;
  virtual void showToolbar(double x, double y) = 0;
  virtual void pay(const std::map<std::string, std::string>& order) = 0;
  /// Whether pay reaches a payment service at all; a stand-in without one answers false.
  [[nodiscard]] virtual bool paysOrders() const { return true; }
};

// Events: ev::Activate, ev::Deactivate, ev::KeyDown (keyCode KeyBack for the back key).
class App : public EventDispatcher {
 public:
  static constexpr int KeyBack = 0x01000061;

  std::string version = "1.0.0";
  std::string versionLabel = "1.0.0";
  std::string osName = "Linux";
  std::string deviceModel = "desktop";
  /// Start parameters (--param key=value on the command line).
  std::map<std::string, std::string> startParams;
  /// Push-notification token; none on the desktop.
  std::optional<std::string> pushToken;
  /// The hosting page, if any.
  PageBridge* pageBridge = nullptr;
  PlatformSdk* sdk = nullptr;

  /// Opens an http or https address in the browser (never through a shell); false otherwise.
  bool openUrl(const std::string& url);
  /// Every address asked to open, for tests and drive mode.
  std::vector<std::string> openedUrls;
  /// Ends the application (the app installs the handler).
  void exit();
  std::function<void()> onExit;
  std::function<bool(const std::string&)> urlOpener;

  void activate() { dispatch(ev::Activate); }
  void deactivate() { dispatch(ev::Deactivate); }
  /// Sends the back key; returns true when a listener prevented the default action.
  bool backKey();
};

App& app();
void installApp(App* a);

/// True for an http:// or https:// address with a host.
bool isWebAddress(const std::string& url);

}  // namespace rt
