#include "ZNickSet/ZNickSet.h"
#include "runtime/world.h"

ZNickSet& ZNickSet::getInstance() {
  return rt::World::single<ZNickSet>([] { return new ZNickSet(); });
}

void ZNickSet::handleSetNick(const std::vector<std::string>&) {}

void ZNickSet::hide() {}
