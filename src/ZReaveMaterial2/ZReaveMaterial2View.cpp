#include "ZReaveMaterial2/ZReaveMaterial2View.h"

ZReaveMaterial2View& ZReaveMaterial2View::getInstance() {
  static ZReaveMaterial2View instance;
  return instance;
}

void ZReaveMaterial2View::show() {}

void ZReaveMaterial2View::hide() {}
void ZReaveMaterial2View::moveOut() {}
void ZReaveMaterial2View::moveIn() {}
