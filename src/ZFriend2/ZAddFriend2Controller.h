#pragma once
// The add-friend screen's controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZAddFriend2Controller {
 public:
  static ZAddFriend2Controller& getInstance();

  /// Fills the list of friend candidates and shows the screen.
  void handAddFriendList(const std::vector<std::string>& fields);

 private:
  ZAddFriend2Controller() = default;
};
