#include "Zrank/ZrankView.h"
#include "runtime/world.h"

ZrankView& ZrankView::getInstance() {
  return rt::World::single<ZrankView>([] { return new ZrankView(); });
}

void ZrankView::clickRankBtn(rt::Event*) {}
void ZrankView::hide() {}
void ZrankView::moveOut() {}
void ZrankView::moveIn() {}
