#include "ZMall2/ZMall2Pay.h"

ZMall2Pay& ZMall2Pay::getInstance() {
  static ZMall2Pay instance;
  return instance;
}

void ZMall2Pay::show() {}
void ZMall2Pay::hide() {}
void ZMall2Pay::moveOut() {}
void ZMall2Pay::moveIn() {}
