#include "ZHappyDraw/ZHappyDrawController.h"

ZHappyDrawController& ZHappyDrawController::getInstance() {
  static ZHappyDrawController instance;
  return instance;
}

void ZHappyDrawController::handleLoginDrawData(unsigned, const std::vector<std::string>&) {}

void ZHappyDrawController::handleDrawResult(unsigned, const std::vector<std::string>&) {}
