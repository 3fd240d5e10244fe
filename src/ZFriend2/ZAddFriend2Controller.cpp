#include "ZFriend2/ZAddFriend2Controller.h"

ZAddFriend2Controller& ZAddFriend2Controller::getInstance() {
  static ZAddFriend2Controller instance;
  return instance;
}

void ZAddFriend2Controller::handAddFriendList(const std::vector<std::string>&) {}
