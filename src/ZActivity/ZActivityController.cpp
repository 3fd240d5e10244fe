#include "ZActivity/ZActivityController.h"

ZActivityController& ZActivityController::getInstance() {
  static ZActivityController instance;
  return instance;
}

void ZActivityController::draw(const std::vector<std::string>&) {}
