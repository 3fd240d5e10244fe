#include "Zfilter2/ZfilterView.h"

ZfilterView& ZfilterView::getInstance() {
  static ZfilterView instance;
  return instance;
}

void ZfilterView::hide() {}
void ZfilterView::moveOut() {}
void ZfilterView::moveIn() {}
