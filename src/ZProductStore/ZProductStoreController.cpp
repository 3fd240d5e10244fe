#include "ZProductStore/ZProductStoreController.h"

ZProductStoreController& ZProductStoreController::getInstance() {
  static ZProductStoreController instance;
  return instance;
}

void ZProductStoreController::initProductList() {}
