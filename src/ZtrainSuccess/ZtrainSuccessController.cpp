/*
 * Passes a hero training push on to the result model, which parses the fields and notifies its
 * listeners; no state is kept here.
 */
#include "ZtrainSuccess/ZtrainSuccessController.h"

#include "ZtrainSuccess/ZtrainSuccessModel.h"
#include "runtime/world.h"

ZtrainSuccessController& ZtrainSuccessController::getInstance() {
  return rt::World::single<ZtrainSuccessController>([] { return new ZtrainSuccessController(); });
}

void ZtrainSuccessController::handShow(const std::vector<std::string>& fields) {
  ZtrainSuccessModel::getInstance().initZtrainSuccessModel(fields);
}
