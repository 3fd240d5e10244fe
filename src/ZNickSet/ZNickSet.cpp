#include "ZNickSet/ZNickSet.h"

#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "ZinitLoading.h"
#include "ZloginHeroSel/ZloginHeroSelView.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

bool platformIs(const zcfg::PlatformRow& row) { return Zconfig::platformId == row.id; }

// The platforms whose players log in with an account of their own, typed in the own-account dialog.
bool ownAccountPlatform() {
  const auto& platform = ZconfigGame::platform;
  return platformIs(platform.desktop) || platformIs(platform.official_app) || platformIs(platform.amazon);
}

}  // namespace

ZNickSet& ZNickSet::getInstance() {
  return rt::World::single<ZNickSet>([] { return new ZNickSet(); });
}

ZNickSet::ZNickSet() : _view(ZArtwork::build(SYMBOL)) {
  _view->setVisible(false);
  _connections += rt::child<rt::DisplayObject>(*_view, "btnOk").on(rt::ev::Click, [this](rt::Event&) { _clkOkBtn(); });
}

void ZNickSet::show() {
  ZProcessing::getInstance().hide();
  Zcommon::setStageCenter(*_view);
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);

  // What was typed before does not survive a showing.
  if (_nick) _nick->removeFromParent();
  _nick = std::make_shared<rt::TextField>();
  _nick->name = "nick";
  _nick->setTextKind(rt::TextKind::Input);
  _nick->setFormat({.size = NICK_FONT_SIZE, .color = 0xFFFFFF});
  _nick->setSize(NICK_WIDTH, NICK_HEIGHT);
  // A copy: the table is a temporary that ends with this statement.
  const ZlocEntry place = ZconfigLocation::ME().entry("ZNickSetNick");
  _nick->setPos(place.x, place.y);
  _view->addChild(_nick);
}

void ZNickSet::hide() {
  _view->setVisible(false);
  if (_nick) {
    _nick->removeFromParent();
    _nick.reset();
  }
}

void ZNickSet::_clkOkBtn() {
  // The button only works while the dialog shows its input.
  if (!_nick) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // The separators of the request text would split the nickname into fields of their own.
  std::string nick = Zsock::removeSeparators(_nick->text());
  hide();
  ZProcessing::getInstance().show();

  const auto& platform = ZconfigGame::platform;
  std::vector<std::string> fields;
  if (ownAccountPlatform()) {
    fields.push_back(ZJoinLogin::getInstance().accountName);
  } else if (platformIs(platform.nd)) {
    fields.push_back(ZJoin91::getInstance().get91Uin());
  } else if (platformIs(platform.uc)) {
    fields.push_back(ZJoinUc::getInstance().getUcid());
  } else if (platformIs(platform.xiaomi)) {
    fields.push_back(std::to_string(ZJoinXiaomi::getInstance().getUid()));
  } else {
    fields.push_back(Zconfig::testUin);
  }
  fields.push_back(std::move(nick));
  fields.push_back(std::to_string(ZloginHeroSelView::getInstance().selHeroId));
  fields.push_back(std::to_string(ZmeModel::getPlatformIdWithoutZero()));
  if (ownAccountPlatform()) fields.push_back(Zsock::removeSeparators(ZJoinLogin::getInstance().password().text()));
  Zsock::getSock().send(ZsrvCode::INPUT_NICKNAME, fields);
}

void ZNickSet::handleSetNick(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) {
    // Taken, invalid or refused for any other reason: the same words, and another try with the same hero.
    ZTips::getInstance().showCustomMsg(ZconfigLang::USER_NICK_NAME_EXISTS);
    show();
    return;
  }
  if (platformIs(ZconfigGame::platform.desktop)) show();
  ZJoinLogin::getInstance().hide();
}
