#include "ZtrainSel2/ZtrainSelController.h"

ZtrainSelController& ZtrainSelController::getInstance() {
  static ZtrainSelController instance;
  return instance;
}

void ZtrainSelController::handTrainHeroSuccess(const std::vector<std::string>&) {}

void ZtrainSelController::handTrainItemSuccess(const std::vector<std::string>&) {}
