#include "ZFriend2/ZAddFriend2View.h"
#include "runtime/world.h"

ZAddFriend2View& ZAddFriend2View::getInstance() {
  return rt::World::single<ZAddFriend2View>([] { return new ZAddFriend2View(); });
}

void ZAddFriend2View::hide() {}
void ZAddFriend2View::moveOut() {}
void ZAddFriend2View::moveIn() {}
