#include "Ztrain2/ZtrainView.h"

ZtrainView& ZtrainView::getInstance() {
  static ZtrainView instance;
  return instance;
}

void ZtrainView::setBackScene(int) {}
void ZtrainView::hide() {}
void ZtrainView::moveOut() {}
void ZtrainView::moveIn() {}
