/*
 * Runs the login screen: the player pages through server ids and presses the play button to
 * connect, and the login itself starts later. The chosen id, curServerId, ties the parts together:
 * the arrows step it, _showServer paints the name and the arrows from it, and clickFirstPlay needs
 * a row for it before connecting. Connecting and logging in are separate steps, as clickFirstPlay
 * does not call enterGame. The way out is the LOGIN event of ZmeModel, whose listener hides this
 * screen before showing the next ones.
 */
#include "user/ZLogin.h"

#include "ZHome2/ZHome2View.h"
#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinZorvik.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZserverPrototype.h"
#include "loading/Zloading.h"
#include "loading/ZloadingView.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

bool platformIs(const zcfg::PlatformRow& row) { return Zconfig::platformId == row.id; }

// The number of servers: their ids run from 1 to this.
int serverCount() { return int(ZserverPrototype::pool.size()); }

}  // namespace

ZLogin& ZLogin::getInstance() {
  return rt::World::single<ZLogin>([] { return new ZLogin(); });
}

ZLogin::ZLogin() : _ui(ZArtwork::build("ZLoginUi")) {
  _view->addChild(_ui);
  auto& first = rt::child<rt::Container>(*_ui, "btnFirstPlay");
  // shared_from_this returns a pointer to the base type, hence the cast back; the member then
  // shares ownership with the display tree instead of starting a second owner count.
  btnFirstPlay = std::static_pointer_cast<rt::Container>(first.shared_from_this());
  _leftBtn = &rt::child<rt::DisplayObject>(*_ui, "leftBtn");
  _rightBtn = &rt::child<rt::DisplayObject>(*_ui, "rightBtn");
  _serverName = &rt::child<rt::TextField>(*_ui, "serverName");
  _versionLabel = &rt::child<rt::TextField>(*_ui, "versionLabel");

  _connections += btnFirstPlay->on(rt::ev::Click, [this](rt::Event&) { clickFirstPlay(); });
  _connections += _leftBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkLeftBtn(); });
  _connections += _rightBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkRightBtn(); });

  // Starts on the highest id. With an empty table this is 0, so neither arrow condition in
  // _setPageBtns holds and both stay grey.
  curServerId = serverCount();
  _showServer();

  _versionLabel->setText(std::string(ZconfigLang::VER_TXT) + rt::app().versionLabel);
  _versionLabel->mouseEnabled = false;

  // The game name lies over the top of the screen; it takes no taps from the controls.
  std::weak_ptr<rt::Container> view = _view;
  // The picture may arrive later, so the callback holds the view weakly and gives up when the view
  // is gone or the target is not a bitmap.
  _gameName = Zcommon::getImgLoader("common", "game_name.png", [view](rt::Event& complete) {
    auto screen = view.lock();
    auto* picture = dynamic_cast<rt::Bitmap*>(complete.target);
    if (!screen || !picture) return;
    picture->setPos(0, 0);
    screen->addChild(picture->shared_from_this());
  });
  _gameName->mouseEnabled = false;

  // An accepted login leaves this screen for the main frame and the home screen.
  _connections += ZmeModel::getInstance().on(ZmeModel::LOGIN, [this](rt::Event&) {
    hide();
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
  });
}

void ZLogin::show() {
  if (auto& bg = ZinitLoading::getInstance().gameBgBm) bg->setVisible(true);
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
  Zloading::getInstance().getView().hideTf();
  _gameName->setVisible(true);
}

void ZLogin::hide() {
  // The view stays a child of the stage, so its visible flag is what tells whether the login
  // screen is up.
  _view->setVisible(false);
  _gameName->setVisible(false);
}

void ZLogin::_showServer() {
  const ZserverPrototype* server = ZserverPrototype::getObj(curServerId);
  _serverName->setText(server ? server->name : NO_SERVER);
  _setPageBtns();
}

void ZLogin::_setPageBtns() {
  // Greys both, then enables what the range allows. With 3 servers, id 3 leaves the left arrow, id
  // 2 both and id 1 the right; with 1 server neither is enabled.
  Zcommon::setSimBtnDisable(*_leftBtn);
  Zcommon::setSimBtnDisable(*_rightBtn);
  if (curServerId > 1) Zcommon::setSimBtnEnable(*_leftBtn);
  if (curServerId < serverCount()) Zcommon::setSimBtnEnable(*_rightBtn);
}

void ZLogin::_clkLeftBtn() {
  // A greyed button takes no taps; a press dispatched by code is refused the same way.
  if (!_leftBtn->mouseEnabled) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (curServerId > 1) --curServerId;
  _showServer();
}

void ZLogin::_clkRightBtn() {
  if (!_rightBtn->mouseEnabled) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (curServerId < serverCount()) ++curServerId;
  _showServer();
}

void ZLogin::clickFirstPlay() {
  if (!btnFirstPlay->mouseEnabled) return;
  // Without a server row there is nowhere to connect to: the button stays available for when there is one.
  if (!ZserverPrototype::getObj(curServerId)) {
    ZTips::getInstance().showCustomMsg(NO_SERVER);
    return;
  }
  // Greyed before connecting, so a second click during the attempt stops at the mouseEnabled test
  // above.
  Zcommon::setSimBtnDisable(*btnFirstPlay);
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZsockBusiness::connectToServer();
}

void ZLogin::enterGame() {
  const auto& platform = ZconfigGame::platform;
  if (platformIs(platform.desktop) || platformIs(platform.official_app) || platformIs(platform.amazon)) {
    ZJoinZorvik::getInstance().showLogin();
  } else if (platformIs(platform.nd)) {
    ZJoin91::getInstance().login();
  } else if (platformIs(platform.xiaomi)) {
    ZJoinXiaomi::getInstance().login();
  } else if (platformIs(platform.uc)) {
    ZJoinUc::getInstance().login();
  } else {
    // A platform id that matches no branch has no adapter: the request goes straight over the
    // socket with the uin and session id held in Zconfig.
    Zsock::getSock().send(ZsrvCode::LOGIN_AND_REG, {Zconfig::testUin, Zconfig::testSessionId,
                                                    std::to_string(ZmeModel::getPlatformIdWithoutZero())});
  }
}
