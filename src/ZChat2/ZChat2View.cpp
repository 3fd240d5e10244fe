#include "ZChat2/ZChat2View.h"

ZChat2View& ZChat2View::getInstance() {
  static ZChat2View instance;
  return instance;
}

void ZChat2View::hide() {}
void ZChat2View::moveOut() {}
void ZChat2View::moveIn() {}
