#include "ZTroop2/ZTroop2SelectCard.h"
#include "runtime/world.h"

ZTroop2SelectCard& ZTroop2SelectCard::getInstance() {
  return rt::World::single<ZTroop2SelectCard>([] { return new ZTroop2SelectCard(); });
}

void ZTroop2SelectCard::show() {}
void ZTroop2SelectCard::hide() {}
void ZTroop2SelectCard::moveOut() {}
void ZTroop2SelectCard::moveIn() {}
