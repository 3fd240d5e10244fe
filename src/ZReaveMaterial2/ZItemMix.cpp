#include "ZReaveMaterial2/ZItemMix.h"
#include "runtime/world.h"

ZItemMix& ZItemMix::getInstance() {
  return rt::World::single<ZItemMix>([] { return new ZItemMix(); });
}

void ZItemMix::handleAllBookInfo(const std::vector<std::string>&) {}

void ZItemMix::handleItemGet(const std::vector<std::string>&) {}

void ZItemMix::setMixStart(int) {}

void ZItemMix::rerender() {}

void ZItemMix::show() {}
void ZItemMix::hide() {}
void ZItemMix::moveOut() {}
void ZItemMix::moveIn() {}
