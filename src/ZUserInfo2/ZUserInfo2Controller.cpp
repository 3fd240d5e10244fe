#include "ZUserInfo2/ZUserInfo2Controller.h"

ZUserInfo2Controller& ZUserInfo2Controller::getInstance() {
  static ZUserInfo2Controller instance;
  return instance;
}

void ZUserInfo2Controller::handUpdateEnergy(const std::vector<std::string>&) {}

void ZUserInfo2Controller::handUpdateStrength(const std::vector<std::string>&) {}

void ZUserInfo2Controller::handleHorseData(const std::vector<std::string>&) {}
