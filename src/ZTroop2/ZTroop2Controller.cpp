#include "ZTroop2/ZTroop2Controller.h"

ZTroop2Controller& ZTroop2Controller::getInstance() {
  static ZTroop2Controller instance;
  return instance;
}

void ZTroop2Controller::handleSetApAndDp(const std::vector<std::string>&) {}
