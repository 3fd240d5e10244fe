#pragma once
// The world chat controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

namespace rt {
class Event;
}

class ZChat2Controller {
 public:
  static ZChat2Controller& getInstance();

  /// Fills the chat lines and shows the chat screen.
  void handEnterChat(const std::vector<std::string>& fields);
  /// Adds a pushed chat line.
  void handAddChatMsg(const std::vector<std::string>& fields);

  /// Tap handler: asks the server to enter the world chat.
  void clkChatBtn(rt::Event* event = nullptr);

 private:
  ZChat2Controller() = default;
};
