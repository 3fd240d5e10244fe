/*
 * Answers the tap with a click sound and shows the my-cards screen, whose show() rebuilds the list
 * on each opening; no state is kept here.
 */
#include "ZCardSelect2/ZCardSelect2Controller.h"

#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZinitLoading.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZCardSelect2Controller& ZCardSelect2Controller::getInstance() {
  return rt::World::single<ZCardSelect2Controller>([] { return new ZCardSelect2Controller(); });
}

void ZCardSelect2Controller::cliCardSelBtn(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZcardSelectNew2View::getInstance().show();
}
