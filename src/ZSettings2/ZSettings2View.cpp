#include "ZSettings2/ZSettings2View.h"

ZSettings2View& ZSettings2View::getInstance() {
  static ZSettings2View instance;
  return instance;
}

void ZSettings2View::show() {}
void ZSettings2View::hide() {}
void ZSettings2View::moveOut() {}
void ZSettings2View::moveIn() {}
