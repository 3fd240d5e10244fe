#include "ZMsg2/ZMsg2View.h"
#include "runtime/world.h"

ZMsg2View& ZMsg2View::getInstance() {
  return rt::World::single<ZMsg2View>([] { return new ZMsg2View(); });
}

void ZMsg2View::show() {}
void ZMsg2View::hide() {}
void ZMsg2View::moveOut() {}
void ZMsg2View::moveIn() {}
