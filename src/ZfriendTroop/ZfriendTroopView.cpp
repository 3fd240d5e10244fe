#include "ZfriendTroop/ZfriendTroopView.h"

ZfriendTroopView& ZfriendTroopView::getInstance() {
  static ZfriendTroopView instance;
  return instance;
}

void ZfriendTroopView::hide() {}
void ZfriendTroopView::moveOut() {}
void ZfriendTroopView::moveIn() {}
