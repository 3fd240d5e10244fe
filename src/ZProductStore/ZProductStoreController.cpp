/*
 * Reaches one shared controller through rt::World and passes both calls to the model unchanged, so
 * it holds no state and a null option travels on as null.
 */
#include "ZProductStore/ZProductStoreController.h"

#include "ZProductStore/ZProductStoreModel.h"
#include "runtime/world.h"

ZProductStoreController& ZProductStoreController::getInstance() {
  return rt::World::single<ZProductStoreController>([] { return new ZProductStoreController(); });
}

void ZProductStoreController::initProductList() { ZProductStoreModel::getInstance().initProductList(); }

void ZProductStoreController::buy(const ZorderPrototype* option, const std::string& orderSerial) {
  ZProductStoreModel::getInstance().buy(option, orderSerial);
}
