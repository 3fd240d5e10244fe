#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"

ZReaveMaterial2Controller& ZReaveMaterial2Controller::getInstance() {
  static ZReaveMaterial2Controller instance;
  return instance;
}

void ZReaveMaterial2Controller::clkReaveMaterialBtn(rt::Event&) {}
void ZReaveMaterial2Controller::handleList(const std::vector<std::string>&) {}

void ZReaveMaterial2Controller::handlePkRes(const std::vector<std::string>&) {}

void ZReaveMaterial2Controller::handlePkGetBook(const std::vector<std::string>&) {}
