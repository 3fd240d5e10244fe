#include "ZActivity/ZActivityView.h"

ZActivityView& ZActivityView::getInstance() {
  static ZActivityView instance;
  return instance;
}

void ZActivityView::show(int) {}
void ZActivityView::hide() {}
void ZActivityView::moveOut() {}
void ZActivityView::moveIn() {}
