#pragma once
// The login screen: the server chooser, the version label and the first-play button, which connects to the chosen
// server. When the connection stands, enterGame starts the login of the build's distribution platform; on uc that
// is the platform SDK's login, the question for the player's uc user id to the game server's web endpoint and the
// login request to the game server.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

namespace rt {
struct HttpResult;
}

class ZLogin {
 public:
  /// The screen; made on first use, which comes after the data tables have loaded.
  static ZLogin& getInstance();
  ZLogin(const ZLogin&) = delete;
  ZLogin& operator=(const ZLogin&) = delete;

  // Toasts of a uc login that did not get through; the first-play button is given back with each.
  static constexpr const char* UC_LOGIN_CANCELLED = "平台登录未完成，请重新点击“开始游戏”";
  static constexpr const char* UC_WEB_FAILED = "无法获取账号信息，请检查网络后重新点击“开始游戏”";
  static constexpr const char* UC_BAD_ANSWER = "账号服务器的回复无法识别，请稍后重新点击“开始游戏”";
  /// Shown in place of a server name when the server table has no row for the chosen id, and as a toast when
  /// the first-play button is pressed then.
  static constexpr const char* NO_SERVER = "暂无可用的服务器";

  /// The path of the game server's web endpoint that gives the uc user id of a platform session.
  static constexpr const char* UC_ENDPOINT_PATH = "/php_uc/test.php";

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

  /// The address that asks the web endpoint of a server for the uc user id of a session; none when the server's
  /// host cannot be written into an address.
  [[nodiscard]] static std::optional<std::string> ucidRequestUrl(const std::string& host, const std::string& sid);

 private:
  ZLogin();
  /// Shows the name of the chosen server and sets the page buttons.
  void _showServer();
  void _setPageBtns();
  void _clkLeftBtn();
  void _clkRightBtn();

  void _ucLogin();
  void _onUcSdkLogin(uint64_t run, bool ok, const std::string& sessionId);
  void _onUcidAnswer(uint64_t run, const rt::HttpResult& answer);
  /// Tells the player that the platform login did not get through and gives the first-play button back.
  void _loginFailed(const char* text);

  std::shared_ptr<rt::Container> _view = rt::makeContainer("ZLogin");
  std::shared_ptr<rt::Container> _ui;
  rt::DisplayObject* _leftBtn = nullptr;
  rt::DisplayObject* _rightBtn = nullptr;
  rt::TextField* _serverName = nullptr;
  rt::TextField* _versionLabel = nullptr;
  /// The game-name picture, added to the screen at its origin once it has loaded.
  std::shared_ptr<rt::Bitmap> _gameName;
  /// Counts the uc logins started: the answers of an earlier one are ignored once a later one has begun.
  uint64_t _ucLoginRun = 0;
  rt::Connections _connections;
};
