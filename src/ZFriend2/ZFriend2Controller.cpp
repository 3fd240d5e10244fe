#include "ZFriend2/ZFriend2Controller.h"
#include "runtime/world.h"

ZFriend2Controller& ZFriend2Controller::getInstance() {
  return rt::World::single<ZFriend2Controller>([] { return new ZFriend2Controller(); });
}

void ZFriend2Controller::clkFriendBtn(rt::Event*) {}
