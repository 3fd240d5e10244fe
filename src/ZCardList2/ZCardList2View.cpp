#include "ZCardList2/ZCardList2View.h"
#include "runtime/world.h"

ZCardList2View& ZCardList2View::getInstance() {
  return rt::World::single<ZCardList2View>([] { return new ZCardList2View(); });
}

void ZCardList2View::enterCardList(rt::Event*) {}
void ZCardList2View::hide() {}
void ZCardList2View::moveOut() {}
void ZCardList2View::moveIn() {}
