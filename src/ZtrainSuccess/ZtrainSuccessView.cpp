#include "ZtrainSuccess/ZtrainSuccessView.h"

ZtrainSuccessView& ZtrainSuccessView::getInstance() {
  static ZtrainSuccessView instance;
  return instance;
}

void ZtrainSuccessView::hide() {}
void ZtrainSuccessView::moveOut() {}
void ZtrainSuccessView::moveIn() {}
