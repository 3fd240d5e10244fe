#include "ZCardSelect2/ZCardSelect2Controller.h"
#include "runtime/world.h"

ZCardSelect2Controller& ZCardSelect2Controller::getInstance() {
  return rt::World::single<ZCardSelect2Controller>([] { return new ZCardSelect2Controller(); });
}

void ZCardSelect2Controller::cliCardSelBtn(rt::Event*) {}
