#include "Zalthetic/ZaltheticView.h"
#include "runtime/world.h"

ZaltheticView& ZaltheticView::getInstance() {
  return rt::World::single<ZaltheticView>([] { return new ZaltheticView(); });
}

void ZaltheticView::clickEnterAltheticBtn(rt::Event*) {}
void ZaltheticView::hide() {}
void ZaltheticView::moveOut() {}
void ZaltheticView::moveIn() {}
