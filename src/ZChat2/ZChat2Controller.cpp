#include "ZChat2/ZChat2Controller.h"

ZChat2Controller& ZChat2Controller::getInstance() {
  static ZChat2Controller instance;
  return instance;
}

void ZChat2Controller::handEnterChat(const std::vector<std::string>&) {}

void ZChat2Controller::handAddChatMsg(const std::vector<std::string>&) {}

void ZChat2Controller::clkChatBtn(rt::Event*) {}
