#include "ZTroop2/ZTroop2SelectCard.h"

ZTroop2SelectCard& ZTroop2SelectCard::getInstance() {
  static ZTroop2SelectCard instance;
  return instance;
}

void ZTroop2SelectCard::show() {}
void ZTroop2SelectCard::hide() {}
void ZTroop2SelectCard::moveOut() {}
void ZTroop2SelectCard::moveIn() {}
