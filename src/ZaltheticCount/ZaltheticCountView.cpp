#include "ZaltheticCount/ZaltheticCountView.h"

ZaltheticCountView& ZaltheticCountView::getInstance() {
  static ZaltheticCountView instance;
  return instance;
}

void ZaltheticCountView::hide() {}
void ZaltheticCountView::moveOut() {}
void ZaltheticCountView::moveIn() {}
