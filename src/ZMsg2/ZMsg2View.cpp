#include "ZMsg2/ZMsg2View.h"

ZMsg2View& ZMsg2View::getInstance() {
  static ZMsg2View instance;
  return instance;
}

void ZMsg2View::show() {}
void ZMsg2View::hide() {}
void ZMsg2View::moveOut() {}
void ZMsg2View::moveIn() {}
