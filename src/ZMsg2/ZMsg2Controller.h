#pragma once
// The message box controller: the unread count the server pushes, and the badge on the home screen's message
// button that follows it.

#include <string>
#include <vector>

class ZMsg2Controller {
 public:
  static ZMsg2Controller& getInstance();
  ZMsg2Controller(const ZMsg2Controller&) = delete;
  ZMsg2Controller& operator=(const ZMsg2Controller&) = delete;

  /// Handler of the unread-count push (the result first, then the count): sets the count, shows the badge
  /// with the count above 0 and hides it with its text emptied otherwise.
  void handChangeNewMsgNum(const std::vector<std::string>& fields);
  /// Shows the model's unread count on the home screen's badge (hidden at 0).
  void showNewMsgNum();

 private:
  ZMsg2Controller() = default;
};
