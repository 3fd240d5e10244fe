/*
 * Binds one friend to a row built from artwork. The constructor finds the fields once,
 * initZfriendOneViewWrap copies the friend's current values into them, and a click hands the
 * stored id to the shared popup. A later friend list reaches the row only through another init
 * call.
 */
#include "ZFriend2/ZfriendOneViewWrap.h"

#include "ZFriend2/ZfriendComView.h"
#include "ZFriend2/ZfriendModel.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

ZfriendOneViewWrap::ZfriendOneViewWrap() : _view(ZArtwork::build(SYMBOL)) {
  _level = &rt::child<rt::TextField>(*_view, "level");
  _nickName = &rt::child<rt::TextField>(*_view, "nickName");
  _apDesc = &rt::child<rt::TextField>(*_view, "apDesc");
  _defendDesc = &rt::child<rt::TextField>(*_view, "defendDesc");
  _btn = &rt::child<rt::DisplayObject>(*_view, "comBtn");
  // The handler captures this, so the destructor has to cut the connection.
  _click = _btn->on(rt::ev::Click, [this](rt::Event&) { _clickComBtn(); });
}

void ZfriendOneViewWrap::initZfriendOneViewWrap(uint32_t puid) {
  _puid = puid;
  const auto one = ZfriendModel::getInstance().getFriendModelOne(puid);
  if (!one) return;
  _level->setText(std::to_string(one->getLevel()));
  // Another player chose the name: it is shown as it stands, never read as markup.
  _nickName->setText(one->getNickName());
  _apDesc->setText(one->getApDesc());
  _defendDesc->setText(one->getDefendDesc());
}

void ZfriendOneViewWrap::removeListener() { _click.disconnect(); }

void ZfriendOneViewWrap::_clickComBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& popup = ZfriendComView::getInstance();
  // Every row uses the same popup, so it needs this row's id before it is shown.
  popup.setPuid(_puid);
  popup.show();
}
