#include "Ztrain2/ZtrainController.h"
#include "runtime/world.h"

ZtrainController& ZtrainController::getInstance() {
  return rt::World::single<ZtrainController>([] { return new ZtrainController(); });
}

void ZtrainController::handSelHeroOfter(const std::vector<std::string>&) {}

void ZtrainController::handEnterTurnData(const std::vector<std::string>&) {}

void ZtrainController::handTurnSuccess(const std::vector<std::string>&) {}
