#include "Zgate2/ZgateView.h"
#include "runtime/world.h"

ZgateView& ZgateView::getInstance() {
  return rt::World::single<ZgateView>([] { return new ZgateView(); });
}

void ZgateView::showZgateView(rt::Event*) {}
void ZgateView::backZgateView(rt::Event*) {}
void ZgateView::hide() {}
void ZgateView::moveOut() {}
void ZgateView::moveIn() {}
