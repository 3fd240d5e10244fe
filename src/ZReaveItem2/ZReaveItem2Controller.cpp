#include "ZReaveItem2/ZReaveItem2Controller.h"

ZReaveItem2Controller& ZReaveItem2Controller::getInstance() {
  static ZReaveItem2Controller instance;
  return instance;
}

void ZReaveItem2Controller::handleList(const std::vector<std::string>&, ListKind) {}

void ZReaveItem2Controller::handlePkRes(const std::vector<std::string>&) {}

void ZReaveItem2Controller::handleItemMix(const std::vector<std::string>&) {}
