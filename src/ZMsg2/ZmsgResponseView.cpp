/*
 * Shows one message with the answers its type allows and carries out the chosen one. The message
 * is known only by the response id in ZMsg2Model, which has to be set before show() and is read
 * again when an answer is given. show() picks the button labels and the click handlers branch on
 * them, so a label and its action must change together. Agree, refuse and beat back end in
 * deleteResponseMsg(), which ZchatSendMsgView also calls after sending a reply.
 */
#include "ZMsg2/ZmsgResponseView.h"

#include "ZMsg2/ZMsg2Model.h"
#include "ZMsg2/ZMsg2View.h"
#include "ZMsg2/ZchatSendMsgView.h"
#include "ZMsg2/Zmsg2Text.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

// Used both to offer the beat-back label in show() and to check the type again on the click, so
// the two cannot disagree about which types qualify.
bool isBeatBackType(int type) {
  switch (type) {
    case Zconfig::MSG_TYPE_BEEN_REAVE_SUCCESS:
    case Zconfig::MSG_TYPE_BEEN_REAVE_MATERIAL_SUCCESS:
    case Zconfig::MSG_TYPE_BEEN_REAVE_FAIL:
    case Zconfig::MSG_TYPE_BEEN_REAVE_MATERIAL_FAIL:
    case Zconfig::MSG_TYPE_BEEN_REAVE_MATERIAL_LUCK:
    case Zconfig::MSG_TYPE_ATTACK_FAIL: return true;
    default: return false;
  }
}

}  // namespace

ZmsgResponseView& ZmsgResponseView::getInstance() {
  return rt::World::single<ZmsgResponseView>([] { return new ZmsgResponseView(); });
}

ZmsgResponseView::ZmsgResponseView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  _msg = &rt::child<rt::TextField>(root, "msg");
  _leftBtn = &rt::child<rt::DisplayObject>(root, "leftBtn");
  _rightBtn = &rt::child<rt::DisplayObject>(root, "rightBtn");
  _closeBtn = &rt::child<rt::DisplayObject>(root, "closeBtn");
  _leftName = &rt::child<rt::TextField>(*_leftBtn, "btnName");
  _rightName = &rt::child<rt::TextField>(*_rightBtn, "btnName");

  _view->setPos((Zconfig::width - _view->width()) / 2, POS_Y);
  // The artwork's own position is saved before show() can move the button. The centred one is
  // derived from the widths: a view 400 wide with a button of 100 gives 150.
  _rightBtnX = _rightBtn->x();
  _centreX = (_view->width() - _rightBtn->width()) / 2;
  _view->setVisible(false);
  _connections += _closeBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickCloseBtn(); });
  _connections += _leftBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickLeftBtn(); });
  _connections += _rightBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickRightBtn(); });
}

void ZmsgResponseView::show() {
  const auto msg = ZMsg2Model::getInstance().getMsg2OneMode(ZMsg2Model::getInstance().getResponseMsgId());
  // Leaves before anything is changed, so a dialog that is already open keeps its content.
  if (!msg) return;
  Zmsg2Text::show(*_msg, msg->getMsg());
  // An earlier showing may have hidden the left button and centred the right one, so the
  // two-button layout is restored before the type is looked at.
  _leftBtn->setVisible(true);
  _rightBtn->setVisible(true);
  _rightBtn->setX(_rightBtnX);

  switch (msg->getType()) {
    case Zconfig::MSG_TYPE_ORDINARY_CHAT:
    case Zconfig::MSG_TYPE_BEEN_AGRESS_ADD_FRIEND:
      _leftName->setText(RESPONSE_TXT);
      _rightName->setText(CLOSE_TXT);
      break;
    case Zconfig::MSG_TYPE_BEEN_ADD_FRIEND:
      _leftName->setText(AGREE_TXT);
      _rightName->setText(REFUSE_TXT);
      break;
    default:
      // The break inside this branch leaves the switch and so skips the one-button layout below.
      if (isBeatBackType(msg->getType())) {
        _leftName->setText(BEAT_BACK_TXT);
        _rightName->setText(CLOSE_TXT);
        break;
      }
      // A system notice, a won attack, a removal from a friend list, and any type this client does not know:
      // nothing to answer, so only "关闭", centred.
      _leftBtn->setVisible(false);
      _rightName->setText(CLOSE_TXT);
      _rightBtn->setX(_centreX);
      break;
  }
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
}

void ZmsgResponseView::hide() { _view->setVisible(false); }

void ZmsgResponseView::moveOut() { _place.moveOut(*_view); }

void ZmsgResponseView::moveIn() { _place.moveIn(*_view); }

// The answers share one request: "1" agrees, while an empty text refuses or beats back. The
// compose dialog sends its typed reply under the same code.
void ZmsgResponseView::_sendResponse(const std::string& answer) const {
  const int msgId = ZMsg2Model::getInstance().getResponseMsgId();
  Zsock::getSock().send(ZsrvCode::MSG_REPONSE_MSG, {std::to_string(msgId), answer});
}

void ZmsgResponseView::_clickLeftBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  const std::string label = _leftName->text();
  auto& model = ZMsg2Model::getInstance();
  if (label == BEAT_BACK_TXT) {
    // The message may have left the box since the dialog opened, so it is looked up again. If it
    // is gone, nothing is sent, but the dialog still closes and the row is still marked.
    const auto msg = model.getMsg2OneMode(model.getResponseMsgId());
    if (msg && isBeatBackType(msg->getType())) _sendResponse("");
    hide();
    deleteResponseMsg();
  } else if (label == RESPONSE_TXT) {
    // The message stays in the box until the compose dialog sends the reply, so closing that
    // dialog leaves it open to be answered later.
    auto& compose = ZchatSendMsgView::getInstance();
    compose.setType(ZchatSendMsgView::RESPONSE_MSG);
    compose.setMsgId(model.getResponseMsgId());
    compose.show();
    hide();
  } else if (label == AGREE_TXT) {
    _sendResponse("1");
    hide();
    deleteResponseMsg();
  }
}

void ZmsgResponseView::_clickRightBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  const std::string label = _rightName->text();
  // Closing sends nothing and keeps the message in the box, whereas refusing sends an empty answer
  // and deletes it.
  if (label == CLOSE_TXT) {
    hide();
  } else if (label == REFUSE_TXT) {
    _sendResponse("");
    deleteResponseMsg();
    hide();
  }
}

void ZmsgResponseView::_clickCloseBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  hide();
}

void ZmsgResponseView::deleteResponseMsg() {
  const int msgId = ZMsg2Model::getInstance().getResponseMsgId();
  // There may be no row, for instance when the list shows another tab; the message is deleted from
  // the model all the same. An existing row stays in place, faded, until the next
  // ZMsg2View::show() rebuilds the list.
  if (auto* row = ZMsg2View::getInstance().getMsgOneView(msgId)) {
    row->view()->setAlpha(0.5);
    row->removeListener();
  }
  ZMsg2Model::getInstance().deleteMsg(msgId);
}
