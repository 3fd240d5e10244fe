#include "ZCardList2/ZCardList2View.h"

ZCardList2View& ZCardList2View::getInstance() {
  static ZCardList2View instance;
  return instance;
}

void ZCardList2View::enterCardList(rt::Event*) {}
void ZCardList2View::hide() {}
void ZCardList2View::moveOut() {}
void ZCardList2View::moveIn() {}
