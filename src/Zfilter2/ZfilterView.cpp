#include "Zfilter2/ZfilterView.h"
#include "runtime/world.h"

ZfilterView& ZfilterView::getInstance() {
  return rt::World::single<ZfilterView>([] { return new ZfilterView(); });
}

void ZfilterView::show(int) {}
void ZfilterView::hide() {}
void ZfilterView::moveOut() {}
void ZfilterView::moveIn() {}
