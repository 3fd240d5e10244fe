/*
 * Binds the artwork of one row to one message and leads its button to the action dialog.
 * initZmsg2OneUiWrap() has to run before the button is of use, since a click passes on the id
 * stored there.
 */
#include "ZMsg2/Zmsg2OneUiWrap.h"

#include "ZMsg2/ZMsg2Model.h"
#include "ZMsg2/Zmsg2OneModel.h"
#include "ZMsg2/Zmsg2Text.h"
#include "ZMsg2/ZmsgResponseView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "runtime/artwork.h"

Zmsg2OneUiWrap::Zmsg2OneUiWrap() : _view(ZArtwork::build(SYMBOL)) {
  _msg = &rt::child<rt::TextField>(*_view, "msg");
  _time = &rt::child<rt::TextField>(*_view, "time");
  _btn = &rt::child<rt::DisplayObject>(*_view, "responsMsgBtn");
  rt::child<rt::TextField>(*_view, "responsMsgBtnTxt").setText(ZconfigLang::MSG_ONE_RESPONSE_BTN_TXT);
  // The handler captures this, so the connection must not outlive the wrapper; the destructor
  // disconnects it.
  _click = _btn->on(rt::ev::Click, [this](rt::Event&) { _clickResponseBtn(); });
}

void Zmsg2OneUiWrap::initZmsg2OneUiWrap(const Zmsg2OneModel& model) {
  _msgId = model.getMsgId();
  Zmsg2Text::show(*_msg, model.getMsg());
  _time->setText(model.getTimeStr());
}

void Zmsg2OneUiWrap::removeListener() { _click.disconnect(); }

void Zmsg2OneUiWrap::_clickResponseBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // The dialog looks its message up by this id, so it is stored before show().
  ZMsg2Model::getInstance().setResponseMsgId(_msgId);
  ZmsgResponseView::getInstance().show();
}
