#include "ZtrainSuccess/ZtrainSuccessController.h"
#include "runtime/world.h"

ZtrainSuccessController& ZtrainSuccessController::getInstance() {
  return rt::World::single<ZtrainSuccessController>([] { return new ZtrainSuccessController(); });
}

void ZtrainSuccessController::handShow(const std::vector<std::string>&) {}
