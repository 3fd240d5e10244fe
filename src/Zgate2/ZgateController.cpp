#include "Zgate2/ZgateController.h"

ZgateController& ZgateController::getInstance() {
  static ZgateController instance;
  return instance;
}

void ZgateController::initGate(const std::vector<std::string>&) {}

void ZgateController::handOpenNewChapter(const std::vector<std::string>&) {}

void ZgateController::handEnterGateTask(const std::vector<std::string>&) {}

void ZgateController::handGetGateReward(const std::vector<std::string>&) {}
