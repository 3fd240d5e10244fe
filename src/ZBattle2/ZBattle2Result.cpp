#include "ZBattle2/ZBattle2Result.h"

ZBattle2Result& ZBattle2Result::getInstance() {
  static ZBattle2Result instance;
  return instance;
}

void ZBattle2Result::ready(int, int, int, int, int, int) {}
void ZBattle2Result::hide() {}
void ZBattle2Result::moveOut() {}
void ZBattle2Result::moveIn() {}
