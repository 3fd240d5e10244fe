#include "ZtrainSel2/ZtrainSelView.h"
#include "runtime/world.h"

ZtrainSelView& ZtrainSelView::getInstance() {
  return rt::World::single<ZtrainSelView>([] { return new ZtrainSelView(); });
}

void ZtrainSelView::hide() {}
void ZtrainSelView::moveOut() {}
void ZtrainSelView::moveIn() {}
