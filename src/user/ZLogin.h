#pragma once
// The login screen: the server chooser, the version label and the first-play button.

#include <memory>

#include "runtime/display.h"

class ZLogin {
 public:
  static ZLogin& getInstance();

  /// Shows the screen over the game background once the start-up loading has completed.
  void show();
  /// Starts the login of the build's platform; the first connect event of a session calls it.
  void enterGame();

  /// The screen on the stage; the login screen is shown while it is visible.
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

  /// The id of the chosen game server, a row id of the server table.
  int curServerId = 0;
  /// The first-play button; it stays greyed from its click until a login answer is accepted or a logout.
  std::shared_ptr<rt::Container> btnFirstPlay = rt::makeContainer("btnFirstPlay");

 private:
  ZLogin() = default;
  std::shared_ptr<rt::Container> _view = rt::makeContainer("ZLogin");
};
