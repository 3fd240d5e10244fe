#pragma once
// The handler of the candidate lists: the server's suggestions of friends and the results of a search by name.

#include <string>
#include <vector>

class ZAddFriend2Controller {
 public:
  static ZAddFriend2Controller& getInstance();
  ZAddFriend2Controller(const ZAddFriend2Controller&) = delete;
  ZAddFriend2Controller& operator=(const ZAddFriend2Controller&) = delete;

  /// Fills the candidates from a list answer (the result first, then the records) and opens the add-friend screen.
  void handAddFriendList(const std::vector<std::string>& fields);

 private:
  ZAddFriend2Controller() = default;
};
