#include "ZtrainSel2/ZtrainSelController.h"
#include "runtime/world.h"

ZtrainSelController& ZtrainSelController::getInstance() {
  return rt::World::single<ZtrainSelController>([] { return new ZtrainSelController(); });
}

void ZtrainSelController::handTrainHeroSuccess(const std::vector<std::string>&) {}

void ZtrainSelController::handTrainItemSuccess(const std::vector<std::string>&) {}
