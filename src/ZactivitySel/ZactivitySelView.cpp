#include "ZactivitySel/ZactivitySelView.h"
#include "runtime/world.h"

ZactivitySelView& ZactivitySelView::getInstance() {
  return rt::World::single<ZactivitySelView>([] { return new ZactivitySelView(); });
}

void ZactivitySelView::changeOfferNum() {}
void ZactivitySelView::hide() {}
void ZactivitySelView::moveOut() {}
void ZactivitySelView::moveIn() {}
