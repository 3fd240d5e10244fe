#include "ZMall2/ZMall2Controller.h"

#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMall2/ZMall2Model.h"
#include "ZMall2/ZMall2Pay.h"
#include "ZMall2/ZMall2View.h"
#include "ZProductStore/ZProductStoreController.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "data/ZgoodPrototype.h"
#include "data/ZorderPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

using Fields = std::vector<std::string>;

constexpr std::size_t RESULT = 0;
constexpr std::size_t DATA_1 = 1;
constexpr std::size_t DATA_2 = 2;

// A hero card of this many stars or more is shown in the card popup rather than announced by a toast.
constexpr int POPUP_STARS = 3;

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

// The toast of a failed result, leaving the busy overlay as it is.
void showResult(const Fields& fields) {
  ZTips& tips = ZTips::getInstance();
  tips.setErrMsg(zfield::textAt(fields, RESULT));
  tips.show();
}

}  // namespace

ZMall2Controller& ZMall2Controller::getInstance() {
  return rt::World::single<ZMall2Controller>([] { return new ZMall2Controller(); });
}

ZMall2Controller::ZMall2Controller() {
  // Each event reaches the screens' singletons, so the frame's first hideAll makes the mall screen (which then
  // asks for the owned counts) and the recharge list.
  _connections += on(ZcustomEvent::SHOW, [](rt::Event&) { ZMall2View::getInstance().show(); });
  _connections += on(ZcustomEvent::HIDE, [](rt::Event&) { ZMall2View::getInstance().hide(); });
  _connections += on(ZcustomEvent::MALL_HIDE_PAY, [](rt::Event&) { ZMall2Pay::getInstance().hide(); });
  _connections += on(ZcustomEvent::MOVE_OUT, [](rt::Event&) {
    ZMall2View::getInstance().moveOut();
    ZMall2Pay::getInstance().moveOut();
  });
  _connections += on(ZcustomEvent::MOVE_IN, [](rt::Event&) {
    ZMall2View::getInstance().moveIn();
    ZMall2Pay::getInstance().moveIn();
  });
}

void ZMall2Controller::addNewHero(const Fields& fields) {
  ZheroCardModel2& heroes = ZheroCardModel2::getInstance();
  for (std::size_t i = DATA_1; i < fields.size(); ++i) {
    // A record the pool refuses (no instance id) names no card: there is nothing to announce.
    const auto card = heroes.getHeroModel(heroes.addHeroPool(fields[i]));
    if (!card) continue;
    if (card->getStarLv() < POPUP_STARS) {
      ZTips& tips = ZTips::getInstance();
      tips.setMsg(ZconfigLang::format(ZconfigLang::MALL_ADD_HERO_CARD, card->getName()));
      tips.show();
    } else {
      ZcardView2::getInstance().showCard(card, Zconfig::CARD_MY_CARD_SHOW);
    }
  }
}

void ZMall2Controller::handleMallGoodNum(const Fields& fields) {
  if (!ZsockBusiness::isSuccess(fields)) {
    ZTips::getInstance().showErr(zfield::textAt(fields, RESULT));
    return;
  }
  // Outside home a new count follows a purchase: each good of the table is announced, each toast replacing the
  // one before, so the last one stays shown. The counts that follow the login arrive at home and are not.
  if (ZMainUi2Model::getInstance().currModule != Zconfig::moduleList.home) {
    for (std::size_t i = DATA_1; i < fields.size(); ++i) {
      const int goodId = zfield::numberAt<int>(zfield::split(fields[i], Zconfig::SAPERATOR.level_2), 0);
      if (const ZgoodPrototype* good = ZgoodPrototype::getGoodPrototype(static_cast<uint32_t>(goodId)))
        ZTips::getInstance().showCustomMsg(ZconfigLang::format(ZconfigLang::MALL_ADD_ITEM_CARD, good->goodName));
    }
  }
  ZMall2Model::getInstance().initPropMall(fields);
}

void ZMall2Controller::handleGoodUse(const Fields& fields) {
  if (!ZsockBusiness::isSuccess(fields)) {
    showResult(fields);
    return;
  }
  ZMall2Model::getInstance().setGoodNum(zfield::numberAt<int>(fields, DATA_1), zfield::numberAt<int>(fields, DATA_2));
}

void ZMall2Controller::handleAddCash(const Fields& fields) {
  if (!ZsockBusiness::isSuccess(fields)) {
    showResult(fields);
    return;
  }
  ZmeModel::getInstance().setCash(zfield::numberAt<int32_t>(fields, DATA_1));
}

void ZMall2Controller::handleOrderCreation(const Fields& fields) {
  // The app-store build keeps its recharge list under the busy overlay until the order's answer.
  if (Zconfig::platformId == ZconfigGame::platform.official_app.id) ZProcessing::getInstance().hide();
  if (!ZsockBusiness::isSuccess(fields)) {
    showResult(fields);
    return;
  }
  const int orderId = zfield::numberAt<int>(fields, DATA_1);
  const std::string orderSerial = zfield::textAt(fields, DATA_2);
  const auto& platform = ZconfigGame::platform;
  const int id = Zconfig::platformId;
  // The client credits no gold itself: the new total arrives by MALL_ADD_CASH once the payment went through.
  if (id == platform.uc.id) {
    ZJoinUc::getInstance().goToPay(orderSerial, orderId);
  } else if (id == platform.nd.id) {
    ZJoin91::getInstance().goToPay(orderSerial, orderId);
  } else if (id == platform.xiaomi.id) {
    ZJoinXiaomi::getInstance().goToPay(orderSerial, orderId);
  } else if (id == platform.official_app.id && Zconfig::osId == Zconfig::osList.ios91) {
    ZProductStoreController::getInstance().buy(ZorderPrototype::getObj(static_cast<uint32_t>(orderId)), orderSerial);
  }
  // The desktop build asks for no order, amazon starts no payment, and the other platforms have none.
}

void ZMall2Controller::clkPkgBtn(rt::Event*) {
  clickSound();
  ZMall2View::getInstance().showPkg();
}

void ZMall2Controller::clkEggBtn(rt::Event*) {
  clickSound();
  ZMall2View::getInstance().showEgg();
}

void ZMall2Controller::clkItemBtn(rt::Event*) {
  clickSound();
  ZMall2View::getInstance().showItem();
}

void ZMall2Controller::clkPayForMoneyBtn(rt::Event*) {
  clickSound();
  ZMall2Pay::getInstance().show();
}

bool ZMall2Controller::openWebShop() {
  if (!rt::isWebAddress(Zconfig::webShopURL)) return false;
  (void)rt::app().openUrl(Zconfig::webShopURL);
  return true;
}
