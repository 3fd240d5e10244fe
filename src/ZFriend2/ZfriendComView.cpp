/*
 * Offers the actions on one friend, each of them working on the id last given to setPuid, so the
 * opener sets that before calling show. Every button plays the click sound first. Message, delete
 * and close also hide the popup, while the troop button leaves it up.
 */
#include "ZFriend2/ZfriendComView.h"

#include "ZFriend2/ZFriend2View.h"
#include "ZMsg2/ZchatSendMsgView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZfriendComView& ZfriendComView::getInstance() {
  return rt::World::single<ZfriendComView>([] { return new ZfriendComView(); });
}

ZfriendComView::ZfriendComView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  _sendMsgBtn = &rt::child<rt::DisplayObject>(root, "sendMsgBtn");
  _troopBtn = &rt::child<rt::DisplayObject>(root, "troopBtn");
  _deleteFriendBtn = &rt::child<rt::DisplayObject>(root, "deleteFriendBtn");
  _closeBtn = &rt::child<rt::DisplayObject>(root, "closeBtn");
  // The place is set once, here: centred across the stage at a fixed height. Later showings do not
  // work it out again.
  _view->setPos((Zconfig::width - _view->width()) / 2, POS_Y);
  _view->setVisible(false);
  _connections += _sendMsgBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickSendMsgBtn(); });
  _connections += _troopBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickTroopBtn(); });
  _connections += _deleteFriendBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickDeleteFriendBtn(); });
  _connections += _closeBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickCloseBtn(); });
}

void ZfriendComView::show() {
  _view->setVisible(true);
  // Added on each showing, not in the constructor, so that the popup comes above what was put on
  // the stage since.
  Zconfig::gameStage()->addChild(_view);
}

void ZfriendComView::hide() { _view->setVisible(false); }

void ZfriendComView::moveOut() { _place.moveOut(*_view); }

void ZfriendComView::moveIn() { _place.moveIn(*_view); }

void ZfriendComView::_clickSendMsgBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // The compose dialog gets the friend's id as its own setting and is shown before this popup
  // hides.
  auto& compose = ZchatSendMsgView::getInstance();
  compose.setType(ZchatSendMsgView::SEND_MSG_TO_FRIEND);
  compose.setPuid(_puid);
  compose.show();
  hide();
}

void ZfriendComView::_clickTroopBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // The popup stays: the troop view hides it when the answer opens that view.
  Zsock::getSock().send(ZsrvCode::FRIEND_TROOP_MSG, {std::to_string(_puid)});
}

void ZfriendComView::_clickDeleteFriendBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(ZsrvCode::FRIEND_DELETE, {std::to_string(_puid)});
  // The row is greyed as soon as the request is sent, without waiting for an answer. If the friend
  // has no row on the friend screen, the call does nothing.
  ZFriend2View::getInstance().deleteOneView(_puid);
  hide();
}

void ZfriendComView::_clickCloseBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  hide();
}
