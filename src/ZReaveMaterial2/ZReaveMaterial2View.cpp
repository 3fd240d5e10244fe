#include "ZReaveMaterial2/ZReaveMaterial2View.h"
#include "runtime/world.h"

ZReaveMaterial2View& ZReaveMaterial2View::getInstance() {
  return rt::World::single<ZReaveMaterial2View>([] { return new ZReaveMaterial2View(); });
}

void ZReaveMaterial2View::show() {}

void ZReaveMaterial2View::hide() {}
void ZReaveMaterial2View::moveOut() {}
void ZReaveMaterial2View::moveIn() {}
