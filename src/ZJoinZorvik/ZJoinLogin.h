#pragma once
// The own-account login dialog: an account name and a password, sent as the login of the own-account
// platforms and kept for the re-logins of the run.

#include <memory>
#include <string>

namespace rt {
class TextField;
}

class ZJoinLogin {
 public:
  static ZJoinLogin& getInstance();

  void show();
  void hide();

  /// The account name of the last press of the dialog's button.
  std::string accountName;
  /// The password field; its text is what the login requests send as the password.
  [[nodiscard]] rt::TextField& password() { return *_password; }

 private:
  ZJoinLogin();
  std::shared_ptr<rt::TextField> _password;
};
