#pragma once
// The login screen: the server chooser, the version label and the first-play button.

class ZLogin {
 public:
  static ZLogin& getInstance();

  /// Shows the screen over the game background once the start-up loading has completed.
  void show();

 private:
  ZLogin() = default;
};
