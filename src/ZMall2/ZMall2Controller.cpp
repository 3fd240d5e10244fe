#include "ZMall2/ZMall2Controller.h"

ZMall2Controller& ZMall2Controller::getInstance() {
  static ZMall2Controller instance;
  return instance;
}

void ZMall2Controller::addNewHero(const std::vector<std::string>&) {}

void ZMall2Controller::handleMallGoodNum(const std::vector<std::string>&) {}

void ZMall2Controller::handleGoodUse(const std::vector<std::string>&) {}

void ZMall2Controller::handleAddCash(const std::vector<std::string>&) {}

void ZMall2Controller::handleOrderCreation(const std::vector<std::string>&) {}

void ZMall2Controller::clkItemBtn(rt::Event*) {}
