#include "Zalthetic/ZaltheticView.h"

ZaltheticView& ZaltheticView::getInstance() {
  static ZaltheticView instance;
  return instance;
}

void ZaltheticView::clickEnterAltheticBtn(rt::Event*) {}
void ZaltheticView::hide() {}
void ZaltheticView::moveOut() {}
void ZaltheticView::moveIn() {}
