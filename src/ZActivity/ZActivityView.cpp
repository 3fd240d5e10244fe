#include "ZActivity/ZActivityView.h"
#include "runtime/world.h"

ZActivityView& ZActivityView::getInstance() {
  return rt::World::single<ZActivityView>([] { return new ZActivityView(); });
}

void ZActivityView::show(int) {}
void ZActivityView::hide() {}
void ZActivityView::moveOut() {}
void ZActivityView::moveIn() {}
