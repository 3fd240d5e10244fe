#include "ZSettings2/ZSettings2Controller.h"

ZSettings2Controller& ZSettings2Controller::getInstance() {
  static ZSettings2Controller instance;
  return instance;
}

void ZSettings2Controller::handLoginSet(const std::vector<std::string>&) {}
