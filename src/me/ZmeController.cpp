#include "me/ZmeController.h"

ZmeController& ZmeController::getInstance() {
  static ZmeController instance;
  return instance;
}

void ZmeController::loginAtOtherClient() {}

void ZmeController::handleUserUp(const std::vector<std::string>&) {}

void ZmeController::handleCreateAccount(const std::vector<std::string>&) {}

void ZmeController::handleBindUser(const std::vector<std::string>&) {}

void ZmeController::handleMoneyAndRmbChange(const std::vector<std::string>&) {}

void ZmeController::handleNoWarCdUpd(const std::vector<std::string>&) {}
