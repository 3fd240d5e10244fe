#include "Zgate2/ZgateView.h"

ZgateView& ZgateView::getInstance() {
  static ZgateView instance;
  return instance;
}

void ZgateView::showZgateView(rt::Event*) {}
void ZgateView::backZgateView(rt::Event*) {}
void ZgateView::hide() {}
void ZgateView::moveOut() {}
void ZgateView::moveIn() {}
