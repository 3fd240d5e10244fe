#include "Zrank/ZrankView.h"

ZrankView& ZrankView::getInstance() {
  static ZrankView instance;
  return instance;
}

void ZrankView::clickRankBtn(rt::Event*) {}
void ZrankView::hide() {}
void ZrankView::moveOut() {}
void ZrankView::moveIn() {}
