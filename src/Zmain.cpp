#include "Zmain.h"

#include "ZAlert/ZAlertNPC.h"
#include "ZJoin91.h"
#include "ZProductStore/ZProductStoreModel.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "runtime/app.h"
#include "runtime/clock.h"
#include "runtime/loader.h"

Zmain::Zmain(rt::Stage& stage) {
  // The window stretches the 640 x 960 design to its whole area in both directions; the stage itself
  // always works in design coordinates.
  Zconfig::realStage = &stage;
  stage.showDefaultContextMenu = false;
  stage.addChild(Zconfig::gameStage());

  if (Zconfig::osId == Zconfig::osList.android91) loadSplash();
  if (Zconfig::platformId == ZconfigGame::platform.official_app.id && Zconfig::osId == Zconfig::osList.ios91)
    ZProductStoreModel::getInstance();

  // The check runs beside the splash; it does not wait for it.
  ZAlertNPC::getInstance().onNetworkChange();

  if (Zconfig::platformId == ZconfigGame::platform.nd.id && Zconfig::osId == Zconfig::osList.android91) {
    _connections += rt::app().on(rt::ev::KeyDown, [](rt::Event& e) {
      if (e.keyCode != rt::App::KeyBack) return;
      e.preventDefault();
      ZJoin91::getInstance().ndExit();
    });
  }
}

Zmain::~Zmain() {
  _splashLoad.disconnect();
  _splashTimer.disconnect();
  if (_splash) _splash->removeFromParent();
}

void Zmain::loadSplash() {
  _splashLoad.disconnect();
  _splashLoad =
      rt::loadPicture(SPLASH_FILE, [this](const rt::Picture& picture, const std::string&) { showSplash(picture); });
}

void Zmain::showSplash(const rt::Picture& picture) {
  if (picture.empty() || !Zconfig::realStage) return;
  _splash = std::make_shared<rt::Bitmap>(picture);
  _splash->name = "splash";
  // A picture takes no taps, so the dialog and the screens under the splash stay live.
  _splash->mouseEnabled = false;
  _splash->setWidth(Zconfig::width);
  _splash->setHeight(Zconfig::height);
  Zconfig::realStage->addChild(_splash);
  _splashTimer = rt::scheduler().delay(SPLASH_MS, [this] {
    _splash->removeFromParent();
    _splash.reset();
  });
}
