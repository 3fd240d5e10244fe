#pragma once
// The adapter of the uc distribution platform: initialises the platform SDK when it is made, runs the
// SDK's login, keeps the player's uc user id and pays recharge orders through the SDK.

#include <string>

#include "config/Zconfig.h"

class ZJoinUc {
 public:
  /// The adapter; the first call initialises the SDK.
  static ZJoinUc& getInstance();

  /// The parameter set handed to the SDK: the debug set when the uc platform's debug flag is on.
  [[nodiscard]] static const zcfg::UcParams& params();

  /// Starts the SDK's login.
  void login();
  /// The uc user id, empty until the game server's web endpoint gave it.
  [[nodiscard]] const std::string& getUcid() const { return _ucid; }
  void setUcid(std::string ucid) { _ucid = std::move(ucid); }
  /// Pays one recharge order through the SDK.
  void goToPay(const std::string& orderSerial, int orderId);

 private:
  ZJoinUc();
  void initSdk();

  std::string _sessionId;
  std::string _ucid;
};
