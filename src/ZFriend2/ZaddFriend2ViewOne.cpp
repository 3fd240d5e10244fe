/*
 * Binds one row's artwork to a candidate: the id is kept and the texts are copied from the model's
 * pool at that moment. A row can be given another candidate at any time without new wiring,
 * because the button's handler reads the id when it is clicked.
 */
#include "ZFriend2/ZaddFriend2ViewOne.h"

#include "ZFriend2/ZAddFriend2Model.h"
#include "ZMsg2/ZchatSendMsgView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

ZaddFriend2ViewOne::ZaddFriend2ViewOne() : _view(ZArtwork::build(SYMBOL)) {
  _level = &rt::child<rt::TextField>(*_view, "level");
  _nickName = &rt::child<rt::TextField>(*_view, "nickName");
  _apDesc = &rt::child<rt::TextField>(*_view, "apDesc");
  _defendDesc = &rt::child<rt::TextField>(*_view, "defendDesc");
  _btn = &rt::child<rt::DisplayObject>(*_view, "addFriendBtn");
  _click = _btn->on(rt::ev::Click, [this](rt::Event&) { _clickAddFriendBtn(); });
}

void ZaddFriend2ViewOne::initZaddFriend2ViewOne(uint32_t puid) {
  _puid = puid;
  const auto one = ZAddFriend2Model::getInstance().getAddFriendOne(puid);
  // The id is already stored at this point, so the button works with it even when the pool has no
  // such candidate.
  if (!one) return;
  _level->setText(std::to_string(one->getLevel()));
  // Another player chose the name: it is shown as it stands, never read as markup.
  _nickName->setText(one->getNickName());
  _apDesc->setText(one->getApDesc());
  _defendDesc->setText(one->getDefendDesc());
}

void ZaddFriend2ViewOne::_clickAddFriendBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& compose = ZchatSendMsgView::getInstance();
  // Type and receiver are set before the dialog is shown; it is a shared instance that other
  // screens also use.
  compose.setType(ZchatSendMsgView::ADD_FRIEND_MSG);
  compose.setPuid(_puid);
  compose.show();
}
