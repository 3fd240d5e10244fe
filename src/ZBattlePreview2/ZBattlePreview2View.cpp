#include "ZBattlePreview2/ZBattlePreview2View.h"

ZBattlePreview2View& ZBattlePreview2View::getInstance() {
  static ZBattlePreview2View instance;
  return instance;
}

void ZBattlePreview2View::hide() {}
void ZBattlePreview2View::moveOut() {}
void ZBattlePreview2View::moveIn() {}
