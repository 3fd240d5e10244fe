#pragma once
// The own-account login dialog of the desktop, official app and amazon platforms: the player types an account
// name and a password, and the dialog sends them as the login. The account name of the last try and the
// password field's text stay for the rest of the run, so that a reconnection logs in again with them; the
// password lives in that field only (shown as password characters, never written anywhere).

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZJoinLogin {
 public:
  static ZJoinLogin& getInstance();
  ZJoinLogin(const ZJoinLogin&) = delete;
  ZJoinLogin& operator=(const ZJoinLogin&) = delete;

  /// The artwork symbol the dialog stands on.
  static constexpr const char* SYMBOL = "ZLoginAndSignUpUi";
  /// The look of the account input.
  static constexpr double ACCOUNT_FONT_SIZE = 40;
  static constexpr double ACCOUNT_WIDTH = 291;
  static constexpr double ACCOUNT_HEIGHT = 59;

  /// The modal mask, then the dialog on top of the root container with a new, empty account input.
  void show();
  /// The mask and the dialog hidden, the account input taken away.
  void hide();

  /// The account name of the last press of the dialog's button, without separator characters.
  std::string accountName;
  /// The password field; its text is what the login requests send as the password.
  [[nodiscard]] rt::TextField& password() { return *_password; }
  /// The account input of the current showing, or null while the dialog is hidden.
  [[nodiscard]] rt::TextField* accountInput() const { return _account.get(); }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  ZJoinLogin();
  void _clkOkBtn();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::TextField> _password;
  std::shared_ptr<rt::TextField> _account;
  rt::Connections _connections;
};
