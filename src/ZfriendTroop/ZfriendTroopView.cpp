#include "ZfriendTroop/ZfriendTroopView.h"
#include "runtime/world.h"

ZfriendTroopView& ZfriendTroopView::getInstance() {
  return rt::World::single<ZfriendTroopView>([] { return new ZfriendTroopView(); });
}

void ZfriendTroopView::hide() {}
void ZfriendTroopView::moveOut() {}
void ZfriendTroopView::moveIn() {}
