#pragma once
// The entry of the own-account platforms (desktop, official app, amazon): the player types an account name
// and a password into the dialog of ZJoinLogin.

class ZJoinZorvik {
 public:
  static ZJoinZorvik& getInstance();

  /// Shows the own-account login dialog (at the first connect).
  void showLogin();
  /// The update check at start-up on the desktop platform; there is nothing to check.
  void chkUpdate();

 private:
  ZJoinZorvik() = default;
};
