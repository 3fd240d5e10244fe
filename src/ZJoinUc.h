#pragma once
// The adapter of the uc distribution platform: initialises the platform SDK when it is made, runs the login
// (the SDK's login, the question for the player's uc user id to the game server's web endpoint, the login request
// to the game server), keeps the player's uc user id and pays recharge orders through the SDK.

#include <cstdint>
#include <optional>
#include <string>

#include "config/Zconfig.h"

namespace rt {
struct HttpResult;
}

class ZJoinUc {
 public:
  /// The adapter; the first call initialises the SDK.
  static ZJoinUc& getInstance();

  // Toasts of a uc login that did not get through; the first-play button is given back with each.
  static constexpr const char* UC_LOGIN_CANCELLED = "平台登录未完成，请重新点击“开始游戏”";
  static constexpr const char* UC_WEB_FAILED = "无法获取账号信息，请检查网络后重新点击“开始游戏”";
  static constexpr const char* UC_BAD_ANSWER = "账号服务器的回复无法识别，请稍后重新点击“开始游戏”";

  /// The path of the game server's web endpoint that gives the uc user id of a platform session.
  static constexpr const char* UC_ENDPOINT_PATH = "/php_uc/test.php";

  /// The parameter set handed to the SDK: the debug set when the uc platform's debug flag is on.
  [[nodiscard]] static const zcfg::UcParams& params();

  /// The address that asks the web endpoint of a server for the uc user id of a session; none when the server's
  /// host cannot be written into an address.
  [[nodiscard]] static std::optional<std::string> ucidRequestUrl(const std::string& host, const std::string& sid);

  /// Starts the login on the server chosen on the login screen: the SDK's login, then the web endpoint, then the
  /// login request. The answers of an earlier login are ignored once a later one has begun.
  void login();
  /// The uc user id, empty until the game server's web endpoint gave it.
  [[nodiscard]] const std::string& getUcid() const { return _ucid; }
  void setUcid(std::string ucid) { _ucid = std::move(ucid); }
  /// Pays one recharge order through the SDK.
  void goToPay(const std::string& orderSerial, int orderId);

 private:
  ZJoinUc();
  void initSdk();
  void _onSdkLogin(uint64_t run, bool ok, const std::string& sessionId);
  void _onUcidAnswer(uint64_t run, const rt::HttpResult& answer);
  /// Tells the player that the platform login did not get through and gives the first-play button back.
  void _loginFailed(const char* text);

  std::string _ucid;
  /// Counts the logins started.
  uint64_t _loginRun = 0;
};
