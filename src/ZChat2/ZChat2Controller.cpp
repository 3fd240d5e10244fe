#include "ZChat2/ZChat2Controller.h"
#include "runtime/world.h"

ZChat2Controller& ZChat2Controller::getInstance() {
  return rt::World::single<ZChat2Controller>([] { return new ZChat2Controller(); });
}

void ZChat2Controller::handEnterChat(const std::vector<std::string>&) {}

void ZChat2Controller::handAddChatMsg(const std::vector<std::string>&) {}

void ZChat2Controller::clkChatBtn(rt::Event*) {}
