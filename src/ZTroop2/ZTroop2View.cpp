#include "ZTroop2/ZTroop2View.h"

ZTroop2View& ZTroop2View::getInstance() {
  static ZTroop2View instance;
  return instance;
}

void ZTroop2View::show() {}
void ZTroop2View::hide() {}
void ZTroop2View::moveOut() {}
void ZTroop2View::moveIn() {}
void ZTroop2View::initHeroView() {}
