#include "ZtrainSel2/ZtrainSelView.h"

ZtrainSelView& ZtrainSelView::getInstance() {
  static ZtrainSelView instance;
  return instance;
}

void ZtrainSelView::hide() {}
void ZtrainSelView::moveOut() {}
void ZtrainSelView::moveIn() {}
