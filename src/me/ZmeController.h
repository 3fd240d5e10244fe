#pragma once
// The account's pushes and the return to the login screen. Until the feature is built, the operations that other
// parts call do nothing.

#include <string>
#include <vector>

class ZmeController {
 public:
  static ZmeController& getInstance();

  /// Returns to the login screen after a login elsewhere.
  void loginAtOtherClient();
  /// Handles a level-up.
  void handleUserUp(const std::vector<std::string>& fields);
  /// Handles the answer to an account creation.
  void handleCreateAccount(const std::vector<std::string>& fields);
  /// Handles the answer to an account binding.
  void handleBindUser(const std::vector<std::string>& fields);
  /// Sets new gold and silver balances.
  void handleMoneyAndRmbChange(const std::vector<std::string>& fields);
  /// Restarts the peace-shield countdown.
  void handleNoWarCdUpd(const std::vector<std::string>& fields);

 private:
  ZmeController() = default;
};
