#include "ZFriend2/ZFriend2View.h"
#include "runtime/world.h"

ZFriend2View& ZFriend2View::getInstance() {
  return rt::World::single<ZFriend2View>([] { return new ZFriend2View(); });
}

void ZFriend2View::hide() {}
void ZFriend2View::moveOut() {}
void ZFriend2View::moveIn() {}
