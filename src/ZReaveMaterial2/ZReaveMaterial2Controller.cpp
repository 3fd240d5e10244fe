#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "runtime/world.h"

ZReaveMaterial2Controller& ZReaveMaterial2Controller::getInstance() {
  return rt::World::single<ZReaveMaterial2Controller>([] { return new ZReaveMaterial2Controller(); });
}

void ZReaveMaterial2Controller::clkReaveMaterialBtn(rt::Event&) {}
void ZReaveMaterial2Controller::attack() {}
void ZReaveMaterial2Controller::handleList(const std::vector<std::string>&) {}

void ZReaveMaterial2Controller::handlePkRes(const std::vector<std::string>&) {}

void ZReaveMaterial2Controller::handlePkGetBook(const std::vector<std::string>&) {}
