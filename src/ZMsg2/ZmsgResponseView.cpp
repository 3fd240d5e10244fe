#include "ZMsg2/ZmsgResponseView.h"
#include "runtime/world.h"

ZmsgResponseView& ZmsgResponseView::getInstance() {
  return rt::World::single<ZmsgResponseView>([] { return new ZmsgResponseView(); });
}

void ZmsgResponseView::hide() {}
void ZmsgResponseView::moveOut() {}
void ZmsgResponseView::moveIn() {}
