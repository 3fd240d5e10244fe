#include "ZProductStore/ZProductStoreController.h"

#include "ZProductStore/ZProductStoreModel.h"

ZProductStoreController& ZProductStoreController::getInstance() {
  static ZProductStoreController instance;
  return instance;
}

void ZProductStoreController::initProductList() { ZProductStoreModel::getInstance().initProductList(); }

void ZProductStoreController::buy(const ZorderPrototype* option, const std::string& orderSerial) {
  ZProductStoreModel::getInstance().buy(option, orderSerial);
}
