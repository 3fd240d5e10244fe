#include "ZaltheticDialog/ZaltheticDialogView.h"

ZaltheticDialogView& ZaltheticDialogView::getInstance() {
  static ZaltheticDialogView instance;
  return instance;
}

void ZaltheticDialogView::hide() {}
void ZaltheticDialogView::moveOut() {}
void ZaltheticDialogView::moveIn() {}
