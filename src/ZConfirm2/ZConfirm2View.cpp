/*
 * Builds the confirm dialog once from its artwork, routes its three buttons to the controller, and
 * shows or hides it together with the modal mask. The text given to setHtml stays across showings
 * until the next call replaces it.
 */
#include "ZConfirm2/ZConfirm2View.h"

#include "ZConfirm2/ZConfirm2Controller.h"
#include "common/ZArtwork.h"
#include "common/Ztool.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZConfirm2View& ZConfirm2View::getInstance() {
  return rt::World::single<ZConfirm2View>([] { return new ZConfirm2View(); });
}

ZConfirm2View::ZConfirm2View()
    : _view(ZArtwork::build("ZConfirmUi")),
      btnOk(rt::child<rt::DisplayObject>(*_view, "btnOk")),
      btnCancel(rt::child<rt::DisplayObject>(*_view, "btnCancel")),
      btnClose(rt::child<rt::DisplayObject>(*_view, "btnClose")),
      _msgTF(rt::child<rt::TextField>(*_view, "msgTF")) {
  _msgTF.mouseEnabled = false;
  _view->setVisible(false);
  _connections += btnClose.on(rt::ev::Click, [](rt::Event& e) { ZConfirm2Controller::getInstance().clkCloseBtn(e); });
  _connections += btnCancel.on(rt::ev::Click, [](rt::Event& e) { ZConfirm2Controller::getInstance().clkCancelBtn(e); });
  _connections += btnOk.on(rt::ev::Click, [](rt::Event& e) { ZConfirm2Controller::getInstance().clkOkBtn(e); });
}

void ZConfirm2View::setHtml(const std::string& html) {
  _html = html;
  _msgTF.setHtmlText(html);
}

void ZConfirm2View::show() {
  Ztool::showMask();
  // Added after the mask is up, so that the dialog stands above it.
  Zconfig::gameStage()->addChild(_view);
  // Worked out on each showing from the current size: a dialog 300 wide on a stage 640 wide stands
  // at x 170.
  _view->setPos((Zconfig::width - _view->width()) / 2, (Zconfig::height - _view->height()) / 2);
  _view->setVisible(true);
}

void ZConfirm2View::hide() {
  Ztool::hideMask();
  _view->setVisible(false);
}
