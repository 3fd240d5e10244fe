/*
 * Runs the account login dialog. The artwork and password field are made once, while show creates
 * the account input and hide discards it. The button sends both texts as a login request and then
 * records the account name; the dialog stays open until hide is called.
 */
#include "ZJoinZorvik/ZJoinLogin.h"

#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "common/Ztool.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZJoinLogin& ZJoinLogin::getInstance() {
  return rt::World::single<ZJoinLogin>([] { return new ZJoinLogin(); });
}

ZJoinLogin::ZJoinLogin() : _view(ZArtwork::build(SYMBOL)) {
  auto& field = rt::child<rt::TextField>(*_view, "password");
  // The lookup gives only a reference, so the owning pointer is fetched from the field's parent.
  _password = std::static_pointer_cast<rt::TextField>(field.parent()->childPtr(&field));
  _password->setTextKind(rt::TextKind::Input);
  _password->setDisplayAsPassword(true);
  _view->setPos((Zconfig::width - _view->width()) / 2, (Zconfig::height - _view->height()) / 2);
  _view->setVisible(false);
  _connections +=
      rt::child<rt::DisplayObject>(*_view, "btnOk").on(rt::ev::MouseDown, [this](rt::Event&) { _clkOkBtn(); });
}

void ZJoinLogin::show() {
  Ztool::showMask();
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);

  // A new, empty input at each showing; the stage position comes from the layout table.
  if (_account) _account->removeFromParent();
  _account = std::make_shared<rt::TextField>();
  _account->name = "account";
  _account->setTextKind(rt::TextKind::Input);
  _account->setFormat({.size = ACCOUNT_FONT_SIZE, .color = 0xFFFFFF});
  _account->setSize(ACCOUNT_WIDTH, ACCOUNT_HEIGHT);
  // The named table stays in scope while place, a reference obtained from it, is read.
  const ZlocTable me = ZconfigLocation::ME();
  const ZlocEntry& place = me.entry("ZJoinLoginAccount");
  // The table holds stage positions, but the input is a child of the dialog, so the dialog's
  // offset is subtracted: stage x 500 with the dialog at 200 gives 300.
  _account->setPos(place.x - _view->x(), place.y - _view->y());
  _view->addChild(_account);
}

void ZJoinLogin::hide() {
  Ztool::hideMask();
  _view->setVisible(false);
  if (_account) {
    _account->removeFromParent();
    _account.reset();
  }
}

void ZJoinLogin::_clkOkBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // Separators are stripped from both texts because they would split the request into other
  // fields. With no account input the name is empty.
  std::string account = Zsock::removeSeparators(_account ? _account->text() : std::string());
  // The socket shows the busy overlay for this request until its answer arrives.
  Zsock::getSock().send(ZsrvCode::LOGIN_AND_REG, {account, Zsock::removeSeparators(_password->text()),
                                                  std::to_string(ZmeModel::getPlatformIdWithoutZero())});
  // This must follow the send: moving the name out earlier would leave the request without it.
  accountName = std::move(account);
}
