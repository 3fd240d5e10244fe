#include "ZactivitySel/ZactivitySelView.h"

ZactivitySelView& ZactivitySelView::getInstance() {
  static ZactivitySelView instance;
  return instance;
}

void ZactivitySelView::hide() {}
void ZactivitySelView::moveOut() {}
void ZactivitySelView::moveIn() {}
