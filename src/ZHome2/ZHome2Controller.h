#pragma once
// The home screen's handlers of the settings and message buttons.

namespace rt {
class Event;
}

class ZHome2Controller {
 public:
  static ZHome2Controller& getInstance();
  ZHome2Controller(const ZHome2Controller&) = delete;
  ZHome2Controller& operator=(const ZHome2Controller&) = delete;

  /// Opens the message box; unread messages are first marked seen, here and on the server.
  void clkMsgBtn(rt::Event* event = nullptr);
  /// Opens the settings screen.
  void clkSettingBtn(rt::Event* event = nullptr);

 private:
  ZHome2Controller() = default;
};
