#include "Ztrain2/ZtrainController.h"

ZtrainController& ZtrainController::getInstance() {
  static ZtrainController instance;
  return instance;
}

void ZtrainController::handSelHeroOfter(const std::vector<std::string>&) {}

void ZtrainController::handEnterTurnData(const std::vector<std::string>&) {}

void ZtrainController::handTurnSuccess(const std::vector<std::string>&) {}
