#include "me/ZmeController.h"

#include "ZMsg2/ZMsg2Controller.h"
#include "ZmodelManager/ZmodelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ZAlert/ZAlert.h"
#include "ZHome2/ZHome2View.h"
#include "ZJoin91.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "ZuserUpLevel/ZuserUpLevelModel.h"
#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"
#include "user/ZLogin.h"

namespace {

// The fields of a message after its code: the result, then the data fields.
constexpr std::size_t DATA_1 = 1;
constexpr std::size_t DATA_2 = 2;
constexpr std::size_t DATA_3 = 3;

// An unsigned server value as the signed energy: values past the signed range stay at its top.
int32_t asSigned(uint32_t v) { return int32_t(std::min<uint32_t>(v, std::numeric_limits<int32_t>::max())); }

}  // namespace

ZmeController& ZmeController::getInstance() {
  return rt::World::single<ZmeController>([] { return new ZmeController(); });
}

ZmeController::ZmeController() {
  // No shield yet: the moment 0 makes the countdown tick without end, writing zero time each second.
  noWarCd = std::make_unique<NoWarCountDown>(0u, ZHome2View::getInstance().noWarCd.get(),
                                             ZcountDown::Hooks{.formatter = ZstringSplit::getTimeFormat});
  noWarCd->start();
}

void ZmeController::NoWarCountDown::_countDown() {
  ZcountDown::_countDown();
  _copyNoWarText();
}

void ZmeController::NoWarCountDown::_countDownReach() {
  ZcountDown::_countDownReach();
  _copyNoWarText();
}

void ZmeController::_copyNoWarText() {
  const std::string text = ZHome2View::getInstance().noWarCd->text();
  ZItemMix::getInstance().noWarCd->setText(text);
  ZUserInfo2View::getInstance().basicUi.noWarCd->setText(text);
  ZItemUseAndBuy::getInstance().txtNoWarTime->setText(text);
}

void ZmeController::logout() {
  Zsock::getSock().close();
  // Whoever logs in next, on this server or another, must see nothing of this account.
  ZmodelManager::getInstance().clearPlayerData();
  noWarCd->updateZcountDown(0);
  ZMsg2Controller::getInstance().showNewMsgNum();
  ZMainUi2View::getInstance().hideGame();
  ZLogin& login = ZLogin::getInstance();
  login.show();
  Zcommon::setSimBtnEnable(*login.btnFirstPlay);
  if (Zconfig::platformId == ZconfigGame::platform.nd.id) ZJoin91::getInstance().logout();
}

void ZmeController::loginAtOtherClient() {
  logout();
  ZAlert& alert = ZAlert::getInstance();
  alert.setContent(ZconfigLang::LOGIN_AT_OTHER);
  alert.show();
}

void ZmeController::handleUserUp(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) return;
  ZmeModel& me = ZmeModel::getInstance();
  me.energyMaxExp = zfield::numberAt<uint32_t>(fields, DATA_1);
  // The new level starts with full energy; the bar and the panel show it at once.
  me.setEnergyExp(asSigned(me.energyMaxExp));
  me.lvMaxExp = zfield::numberAt<uint32_t>(fields, DATA_2);
  me.setUserLevel(zfield::numberAt<uint32_t>(fields, DATA_3));
  ZuserUpLevelModel::getInstance().initZuserUpLevelModel(fields);
}

void ZmeController::handleCreateAccount(const std::vector<std::string>&) {}

void ZmeController::handleBindUser(const std::vector<std::string>&) {}

void ZmeController::handleMoneyAndRmbChange(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) return;
  ZmeModel& me = ZmeModel::getInstance();
  me.setCash(zfield::numberAt<int32_t>(fields, DATA_1));
  me.setMoney(zfield::numberAt<int32_t>(fields, DATA_2));
}

void ZmeController::handleNoWarCdUpd(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) return;
  const uint32_t expire = zfield::numberAt<uint32_t>(fields, DATA_1);
  ZmeModel::getInstance().noWarExpire = expire;
  noWarCd->updateZcountDown(expire);
}
