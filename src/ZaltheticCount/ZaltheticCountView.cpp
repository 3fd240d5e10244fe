#include "ZaltheticCount/ZaltheticCountView.h"
#include "runtime/world.h"

ZaltheticCountView& ZaltheticCountView::getInstance() {
  return rt::World::single<ZaltheticCountView>([] { return new ZaltheticCountView(); });
}

void ZaltheticCountView::hide() {}
void ZaltheticCountView::moveOut() {}
void ZaltheticCountView::moveIn() {}
