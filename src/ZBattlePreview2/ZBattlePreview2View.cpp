#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "runtime/world.h"

ZBattlePreview2View& ZBattlePreview2View::getInstance() {
  return rt::World::single<ZBattlePreview2View>([] { return new ZBattlePreview2View(); });
}

void ZBattlePreview2View::hide() {}
void ZBattlePreview2View::moveOut() {}
void ZBattlePreview2View::moveIn() {}
