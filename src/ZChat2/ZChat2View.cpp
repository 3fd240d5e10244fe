#include "ZChat2/ZChat2View.h"
#include "runtime/world.h"

ZChat2View& ZChat2View::getInstance() {
  return rt::World::single<ZChat2View>([] { return new ZChat2View(); });
}

void ZChat2View::hide() {}
void ZChat2View::moveOut() {}
void ZChat2View::moveIn() {}
