#include "ZFriend2/ZFriend2Controller.h"

ZFriend2Controller& ZFriend2Controller::getInstance() {
  static ZFriend2Controller instance;
  return instance;
}

void ZFriend2Controller::clkFriendBtn(rt::Event*) {}
