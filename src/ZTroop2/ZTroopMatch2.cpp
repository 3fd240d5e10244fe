#include "ZTroop2/ZTroopMatch2.h"

ZTroopMatch2& ZTroopMatch2::getInstance() {
  static ZTroopMatch2 instance;
  return instance;
}

void ZTroopMatch2::handleTroopVs(const std::vector<std::string>&) {}

void ZTroopMatch2::clkTroopMatch(rt::Event&) {}
void ZTroopMatch2::hide() {}
void ZTroopMatch2::moveOut() {}
void ZTroopMatch2::moveIn() {}
