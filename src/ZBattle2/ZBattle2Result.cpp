#include "ZBattle2/ZBattle2Result.h"
#include "runtime/world.h"

ZBattle2Result& ZBattle2Result::getInstance() {
  return rt::World::single<ZBattle2Result>([] { return new ZBattle2Result(); });
}

void ZBattle2Result::ready(int, int, int, int, int, int) {}
void ZBattle2Result::hide() {}
void ZBattle2Result::moveOut() {}
void ZBattle2Result::moveIn() {}
