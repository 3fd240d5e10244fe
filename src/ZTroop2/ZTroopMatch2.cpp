#include "ZTroop2/ZTroopMatch2.h"
#include "runtime/world.h"

ZTroopMatch2& ZTroopMatch2::getInstance() {
  return rt::World::single<ZTroopMatch2>([] { return new ZTroopMatch2(); });
}

void ZTroopMatch2::handleTroopVs(const std::vector<std::string>&) {}

void ZTroopMatch2::clkTroopMatch(rt::Event&) {}
void ZTroopMatch2::hide() {}
void ZTroopMatch2::moveOut() {}
void ZTroopMatch2::moveIn() {}
