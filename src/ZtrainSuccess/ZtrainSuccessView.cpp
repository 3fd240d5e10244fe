#include "ZtrainSuccess/ZtrainSuccessView.h"
#include "runtime/world.h"

ZtrainSuccessView& ZtrainSuccessView::getInstance() {
  return rt::World::single<ZtrainSuccessView>([] { return new ZtrainSuccessView(); });
}

void ZtrainSuccessView::hide() {}
void ZtrainSuccessView::moveOut() {}
void ZtrainSuccessView::moveIn() {}
