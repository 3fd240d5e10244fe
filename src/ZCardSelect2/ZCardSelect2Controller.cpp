#include "ZCardSelect2/ZCardSelect2Controller.h"

ZCardSelect2Controller& ZCardSelect2Controller::getInstance() {
  static ZCardSelect2Controller instance;
  return instance;
}

void ZCardSelect2Controller::cliCardSelBtn(rt::Event*) {}
