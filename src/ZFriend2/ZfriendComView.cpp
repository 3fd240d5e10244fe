#include "ZFriend2/ZfriendComView.h"
#include "runtime/world.h"

ZfriendComView& ZfriendComView::getInstance() {
  return rt::World::single<ZfriendComView>([] { return new ZfriendComView(); });
}

void ZfriendComView::hide() {}
void ZfriendComView::moveOut() {}
void ZfriendComView::moveIn() {}
