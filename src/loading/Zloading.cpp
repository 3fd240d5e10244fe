/*
 * Hands callers the shared loading view through one single instance of its own.
 */
#include "loading/Zloading.h"

#include "loading/ZloadingView.h"
#include "runtime/world.h"

Zloading& Zloading::getInstance() {
  return rt::World::single<Zloading>([] { return new Zloading(); });
}

ZloadingView& Zloading::getView() { return ZloadingView::getInstance(); }
