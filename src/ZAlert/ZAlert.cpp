/*
 * Keeps one alert and reuses it for each message. Setting the text and showing it are separate
 * steps, so the last text stays until it is replaced. Hiding only makes the view invisible and
 * leaves it in its parent.
 */
#include "ZAlert/ZAlert.h"

#include <cmath>

#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "config/ZerrCode.h"
#include "runtime/world.h"

ZAlert& ZAlert::getInstance() {
  return rt::World::single<ZAlert>([] { return new ZAlert(); });
}

ZAlert::ZAlert() : _view(ZArtwork::build("ZAlertUi")) {
  _msgTF = &rt::child<rt::TextField>(*_view, "msgTF");
  _msgTF->mouseEnabled = false;
  _view->setPos((Zconfig::width - _view->width()) / 2, (Zconfig::height - _view->height()) / 2);
  for (const char* name : {"btnOk", "btnClose"})
    _connections += rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::MouseDown, [this](rt::Event&) { hide(); });
}

void ZAlert::setContent(const std::string& html) {
  _content = html;
  _msgTF->setHtmlText(html);
}

void ZAlert::setContentByCode(const std::string& code) { setContent(ZerrCode::getMsg(code)); }

void ZAlert::show() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

void ZAlert::hide() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  _view->setVisible(false);
}

// The position itself records whether the alert is out, so a second call does not shift it again:
// with an offset of 1000, x goes from 100 to 1100, and 1100 fails the test.
void ZAlert::moveOut() {
  if (std::ceil(_view->x()) < Zconfig::moveOutOffsetX) _view->setX(_view->x() + Zconfig::moveOutOffsetX);
}

void ZAlert::moveIn() {
  if (_view->x() >= Zconfig::moveOutOffsetX) _view->setX(_view->x() - Zconfig::moveOutOffsetX);
}
