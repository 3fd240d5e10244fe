#pragma once
// The world chat controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZChat2Controller {
 public:
  static ZChat2Controller& getInstance();

  /// Fills the chat lines and shows the chat screen.
  void handEnterChat(const std::vector<std::string>& fields);
  /// Adds a pushed chat line.
  void handAddChatMsg(const std::vector<std::string>& fields);

 private:
  ZChat2Controller() = default;
};
