#include "ZMsg2/ZmsgResponseView.h"

ZmsgResponseView& ZmsgResponseView::getInstance() {
  static ZmsgResponseView instance;
  return instance;
}

void ZmsgResponseView::hide() {}
void ZmsgResponseView::moveOut() {}
void ZmsgResponseView::moveIn() {}
