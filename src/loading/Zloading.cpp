#include "loading/Zloading.h"

#include "loading/ZloadingView.h"

Zloading& Zloading::getInstance() {
  static Zloading instance;
  return instance;
}

ZloadingView& Zloading::getView() { return ZloadingView::getInstance(); }
