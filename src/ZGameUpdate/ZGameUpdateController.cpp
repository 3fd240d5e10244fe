#include "ZGameUpdate/ZGameUpdateController.h"

ZGameUpdateController& ZGameUpdateController::getInstance() {
  static ZGameUpdateController instance;
  return instance;
}

void ZGameUpdateController::showUpdateView() {}
