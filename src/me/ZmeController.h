#pragma once
// The account's pushes (level-up, new balances, the peace shield), the peace-shield countdown, and the return to
// the login screen when the account has logged in elsewhere.

#include <memory>
#include <string>
#include <vector>

#include "common/ZcountDown.h"

class ZmeController {
 public:
  static ZmeController& getInstance();
  ZmeController(const ZmeController&) = delete;
  ZmeController& operator=(const ZmeController&) = delete;

  // The peace-shield countdown: it writes the home screen's shield text, and after each tick the controller
  // copies that text to the other screens that show the shield.
  class NoWarCountDown : public ZcountDown {
   public:
    using ZcountDown::ZcountDown;

   protected:
    void _countDown() override;
    void _countDownReach() override;
  };

  /// The peace-shield countdown, made with the controller (moment 0: no shield yet).
  std::unique_ptr<NoWarCountDown> noWarCd;

  /// Returns to the login screen after a login elsewhere, with the alert that says so.
  void loginAtOtherClient();
  /// The return to the login screen: closes the connection, hides the game and shows the login screen with its
  /// first-play button enabled. The account's values stay.
  void logout();
  /// Handles a level-up: the new energy maximum (energy full), experience need and level.
  void handleUserUp(const std::vector<std::string>& fields);
  /// Handles the answer to an account creation (nothing to do on success).
  void handleCreateAccount(const std::vector<std::string>& fields);
  /// Handles the answer to an account binding (nothing to do on success).
  void handleBindUser(const std::vector<std::string>& fields);
  /// Sets new gold and silver balances.
  void handleMoneyAndRmbChange(const std::vector<std::string>& fields);
  /// Restarts the peace-shield countdown to the shield's end (server Unix seconds).
  void handleNoWarCdUpd(const std::vector<std::string>& fields);

 private:
  ZmeController();
  /// Copies the home screen's shield text to the other screens that show it.
  static void _copyNoWarText();
};
