#include "ZMall2/ZMall2Pay.h"
#include "runtime/world.h"

ZMall2Pay& ZMall2Pay::getInstance() {
  return rt::World::single<ZMall2Pay>([] { return new ZMall2Pay(); });
}

void ZMall2Pay::show() {}
void ZMall2Pay::hide() {}
void ZMall2Pay::moveOut() {}
void ZMall2Pay::moveIn() {}
