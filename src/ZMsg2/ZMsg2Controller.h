#pragma once
// The message box controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZMsg2Controller {
 public:
  static ZMsg2Controller& getInstance();

  /// Sets the unread message count.
  void handChangeNewMsgNum(const std::vector<std::string>& fields);

 private:
  ZMsg2Controller() = default;
};
