#include "Zgood/ZgoodCardUiView.h"

ZgoodCardUiView& ZgoodCardUiView::getInstance() {
  static ZgoodCardUiView instance;
  return instance;
}

void ZgoodCardUiView::initZgoodCardUiViewByGoodId(int) {}
void ZgoodCardUiView::show() {}
void ZgoodCardUiView::hide() {}
void ZgoodCardUiView::moveOut() {}
void ZgoodCardUiView::moveIn() {}
