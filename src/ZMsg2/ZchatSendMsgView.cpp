/*
 * Runs the compose dialog from the prefilled text to the request sent to the server. The mode and
 * its target have to be set before sending: _puid for the two friend modes, _msgId for a reply.
 * Edits pass through _msgChg(), and _clickSendBtn() checks the text, sends the request that the
 * mode selects and closes the dialog. A reply also marks its message as done through
 * ZmsgResponseView.
 */
#include "ZMsg2/ZchatSendMsgView.h"

#include "ZMsg2/Zmsg2Text.h"
#include "ZMsg2/ZmsgResponseView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZdirtyWordListPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZchatSendMsgView& ZchatSendMsgView::getInstance() {
  return rt::World::single<ZchatSendMsgView>([] { return new ZchatSendMsgView(); });
}

ZchatSendMsgView::ZchatSendMsgView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  _nameText = &rt::child<rt::TextField>(root, "nameText");
  _msg = &rt::child<rt::TextField>(root, "msg");
  _sendBtn = &rt::child<rt::DisplayObject>(root, "sendBtn");
  _closeBtn = &rt::child<rt::DisplayObject>(root, "closeBtn");

  _view->setPos((Zconfig::width - _view->width()) / 2, POS_Y);
  _msg->setTextKind(rt::TextKind::Input);
  _msg->selectable = true;
  _view->setVisible(false);
  _connections += _msg->on(rt::ev::Change, [this](rt::Event&) { _msgChg(); });
  _connections += _closeBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickCloseBtn(); });
  _connections += _sendBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickSendBtn(); });
}

void ZchatSendMsgView::show() {
  switch (_type) {
    case SEND_MSG_TO_FRIEND:
    case RESPONSE_MSG:
      _nameText->setText(ZconfigLang::ZCHAT_MSG_SEND_MSG_TITLE);
      _msg->setText(ZconfigLang::ZCHAT_MSG_SEND_MSG_CONTENT);
      break;
    case ADD_FRIEND_MSG:
      _nameText->setText(ZconfigLang::ZCHAT_MSG_FRIEND_REQUEST_TITLE);
      _msg->setText(ZconfigLang::ZCHAT_MSG_FRIEND_REQUEST_CONTENT);
      break;
    // An unlisted mode starts with an empty text and keeps the title already in the field.
    default: _msg->setText(""); break;
  }
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
}

void ZchatSendMsgView::hide() { _view->setVisible(false); }

void ZchatSendMsgView::_msgChg() {
  std::string masked = ZdirtyWordListPrototype::filter(_msg->text());
  // The field is written only when the filter changed something, so ordinary typing does not reset
  // it.
  if (masked != _msg->text()) _msg->setText(std::move(masked));
}

void ZchatSendMsgView::_clickSendBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& tips = ZTips::getInstance();
  const std::string& typed = _msg->text();
  if (typed.empty()) {
    tips.showCustomMsg(EMPTY_MSG_TIP);
    return;
  }
  // The limit applies to the text as typed, before separators are removed. Exactly 30 units pass;
  // an emoji beyond the basic plane takes two, so 15 of them fit and 16 are refused. A refusal
  // leaves the dialog open with the text kept.
  if (Zmsg2Text::utf16Length(typed) > MAX_LEN) {
    tips.showCustomMsg(TOO_LONG_TIP);
    return;
  }
  // The separators of the request would split the text into fields of its own.
  const std::string text = Zsock::removeSeparators(typed);
  auto& sock = Zsock::getSock();
  switch (_type) {
    case SEND_MSG_TO_FRIEND: sock.send(ZsrvCode::FRIEND_SEND_CHAT_MSG, {std::to_string(_puid), text}); break;
    case ADD_FRIEND_MSG: sock.send(ZsrvCode::FRIEND_ADD_FRIEND, {std::to_string(_puid), text}); break;
    // RESPONSE_MSG lands here. The request uses _msgId, but deleteResponseMsg() takes its id from
    // ZMsg2Model, so both must name the same message.
    default:
      sock.send(ZsrvCode::MSG_REPONSE_MSG, {std::to_string(_msgId), text});
      ZmsgResponseView::getInstance().deleteResponseMsg();
      break;
  }
  tips.showCustomMsg(SENT_TIP);
  hide();
}

void ZchatSendMsgView::_clickCloseBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  hide();
}
