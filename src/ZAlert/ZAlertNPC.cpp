/*
 * Checks the network and acts on the first report: it either goes on with the start-up or shows
 * the dialog. The dialog's button leads back into the same check, so the cycle repeats until the
 * page is reachable.
 */
#include "ZAlert/ZAlertNPC.h"

#include <cmath>

#include "Zgame.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "config/ZerrCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZAlertNPC& ZAlertNPC::getInstance() {
  return rt::World::single<ZAlertNPC>([] { return new ZAlertNPC(); });
}

ZAlertNPC::ZAlertNPC() : _view(ZArtwork::build("ZAlertNPCUi")) {
  _msgTF = &rt::child<rt::TextField>(*_view, "msgTF");
  auto& btnOk = rt::child<rt::DisplayObject>(*_view, "btnOk");
  _view->setPos((Zconfig::width - _view->width()) / 2, (Zconfig::height - _view->height()) / 2);
  _connections += btnOk.on(rt::ev::MouseDown, [this](rt::Event&) { onOk(); });
}

void ZAlertNPC::onNetworkChange() {
  // The monitor is made on the first check and kept. Its handler is connected along with it, so
  // repeated checks do not make one report run onStatus several times.
  if (!_monitor) {
    _monitor = std::make_unique<rt::Reachability>(Zconfig::reachabilityURL);
    _connections += _monitor->on(rt::ev::Status, [this](rt::Event&) { onStatus(); });
  }
  // Set before the start, so that a report arriving during start() would not be dropped.
  _waiting = true;
  _monitor->start();
}

void ZAlertNPC::onStatus() {
  // One check counts one report; a further one must not start the game or raise the dialog again.
  if (!_waiting) return;
  _waiting = false;
  const bool reachable = _monitor->available();
  _monitor->stop();
  if (!reachable) {
    show();
    return;
  }
  // Once the network is found the dialog has done its work; it is taken away so that it neither lies
  // under the later screens nor takes their taps.
  _view->removeFromParent();
  // The call itself takes the start-up on; the returned reference is not needed.
  Zgame::getInstance();
}

void ZAlertNPC::onOk() { onNetworkChange(); }

void ZAlertNPC::show() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

void ZAlertNPC::setContent(const std::string& html) { _msgTF->setHtmlText(html); }

void ZAlertNPC::setContentByCode(const std::string& code) { setContent(ZerrCode::getMsg(code)); }

// Shifts only while x is below the offset, so repeated calls move the dialog once.
void ZAlertNPC::moveOut() {
  if (std::ceil(_view->x()) < Zconfig::moveOutOffsetX) _view->setX(_view->x() + Zconfig::moveOutOffsetX);
}

void ZAlertNPC::moveIn() {
  if (_view->x() >= Zconfig::moveOutOffsetX) _view->setX(_view->x() - Zconfig::moveOutOffsetX);
}
