#include "ZtrainSuccess/ZtrainSuccessController.h"

ZtrainSuccessController& ZtrainSuccessController::getInstance() {
  static ZtrainSuccessController instance;
  return instance;
}

void ZtrainSuccessController::handShow(const std::vector<std::string>&) {}
