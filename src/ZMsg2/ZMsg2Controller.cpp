#include "ZMsg2/ZMsg2Controller.h"

ZMsg2Controller& ZMsg2Controller::getInstance() {
  static ZMsg2Controller instance;
  return instance;
}

void ZMsg2Controller::handChangeNewMsgNum(const std::vector<std::string>&) {}
