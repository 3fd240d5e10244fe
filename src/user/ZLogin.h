#pragma once
// The login screen: the server chooser, the version label and the first-play button, which connects to the chosen
// server. When the connection stands, enterGame starts the login of the build's distribution platform (on uc, the
// adapter ZJoinUc runs it).

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZLogin {
 public:
  /// The screen; made on first use, which comes after the data tables have loaded.
  static ZLogin& getInstance();
  ZLogin(const ZLogin&) = delete;
  ZLogin& operator=(const ZLogin&) = delete;

  /// Shown in place of a server name when the server table has no row for the chosen id, and as a toast when
  /// the first-play button is pressed then.
  static constexpr const char* NO_SERVER = "暂无可用的服务器";

  /// Shows the screen on top of the root container, over the game background, and hides the loading text.
  void show();
  /// Makes the screen and the game-name picture invisible.
  void hide();
  /// The first-play button's handler: taken only while the button is enabled; greys it and connects.
  void clickFirstPlay();
  /// Starts the login of the build's platform; the first connect event of a session calls it.
  void enterGame();

  /// The screen on the stage; the login screen is shown while it is visible.
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

  /// The id of the chosen game server, a row id of the server table (1 to N; the screen opens on N).
  int curServerId = 0;
  /// The first-play button; it stays greyed from its click until a login answer is accepted or a logout.
  std::shared_ptr<rt::Container> btnFirstPlay;

 private:
  ZLogin();
  /// Shows the name of the chosen server and sets the page buttons.
  void _showServer();
  void _setPageBtns();
  void _clkLeftBtn();
  void _clkRightBtn();

  std::shared_ptr<rt::Container> _view = rt::makeContainer("ZLogin");
  std::shared_ptr<rt::Container> _ui;
  rt::DisplayObject* _leftBtn = nullptr;
  rt::DisplayObject* _rightBtn = nullptr;
  rt::TextField* _serverName = nullptr;
  rt::TextField* _versionLabel = nullptr;
  /// The game-name picture, added to the screen at its origin once it has loaded.
  std::shared_ptr<rt::Bitmap> _gameName;
  rt::Connections _connections;
};
