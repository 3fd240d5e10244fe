/*
 * Ends the confirm dialog the same way for all three of its buttons: the click sound plays, then
 * the view hides.
 */
#include "ZConfirm2/ZConfirm2Controller.h"

#include "ZConfirm2/ZConfirm2View.h"
#include "ZinitLoading.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZConfirm2Controller& ZConfirm2Controller::getInstance() {
  return rt::World::single<ZConfirm2Controller>([] { return new ZConfirm2Controller(); });
}

void ZConfirm2Controller::_close() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZConfirm2View::getInstance().hide();
}

// The event is ignored; a choice between the buttons is not passed on from here.
void ZConfirm2Controller::clkOkBtn(rt::Event&) { _close(); }
void ZConfirm2Controller::clkCancelBtn(rt::Event&) { _close(); }
void ZConfirm2Controller::clkCloseBtn(rt::Event&) { _close(); }
