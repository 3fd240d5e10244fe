#include "ZMall2/ZMall2PayOne.h"

#include "ZMall2/ZMall2Controller.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZorderPrototype.h"
#include "runtime/app.h"
#include "runtime/artwork.h"

ZMall2PayOne::ZMall2PayOne() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  auto text = [&root](const char* name) {
    auto& field = rt::child<rt::TextField>(root, name);
    field.mouseEnabled = false;
    return &field;
  };
  _cashTxt = text("cashTxt");
  _rmbTxt = text("rmbTxt");
  text("monetaryUnit")->setText(Zconfig::monetaryUnit());
  rt::TextField* unitName = text("unitName");
  if (Zconfig::platformId == ZconfigGame::platform.nd.id) unitName->setText(ZconfigLang::MALL_91_UNIT);
  else unitName->removeFromParent();
  _connections += part("btnBuy").on(rt::ev::Click, [this](rt::Event&) { clkBuyBtn(); });
}

rt::DisplayObject& ZMall2PayOne::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

void ZMall2PayOne::setOrder(std::shared_ptr<const ZorderPrototype> order) { _order = std::move(order); }

void ZMall2PayOne::draw() {
  _cashTxt->setText(_order ? std::to_string(_order->gold) : "");
  _rmbTxt->setText(_order ? std::to_string(_order->rmb) : "");
}

ZMall2PayOne::PayPath ZMall2PayOne::payPath() {
  const auto& platform = ZconfigGame::platform;
  const int id = Zconfig::platformId;
  const rt::PlatformSdk* sdk = rt::app().sdk;
  // The desktop build, and a uc build whose platform SDK cannot take a payment (the desktop's stand-in), sell
  // gold on the web shop page when the deployment names one.
  const bool ucPays = id == platform.uc.id && sdk && sdk->paysOrders();
  if (ucPays) return PayPath::Order;
  if (id == platform.official_app.id && Zconfig::osId == Zconfig::osList.ios91) return PayPath::OrderAndWait;
  if ((id == platform.desktop.id || id == platform.uc.id) && rt::isWebAddress(Zconfig::webShopURL))
    return PayPath::WebShop;
  // nd and xiaomi pay nothing, amazon and the official app off iOS start no payment, and the other platforms
  // have none: an order would be created on the server and never paid.
  return PayPath::None;
}

void ZMall2PayOne::clkBuyBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (!_order) return;
  const std::string orderId = std::to_string(_order->id);
  switch (payPath()) {
    case PayPath::Order:
      Zsock::getSock().send(ZsrvCode::MALL_ORDER_CREATE, {orderId});
      ZMall2Controller::getInstance().dispatchEvent(
          ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::SHOW));
      break;
    case PayPath::OrderAndWait:
      ZProcessing::getInstance().show();
      Zsock::getSock().send(ZsrvCode::MALL_ORDER_CREATE, {orderId});
      break;
    case PayPath::WebShop: (void)ZMall2Controller::getInstance().openWebShop(); break;
    case PayPath::None: ZTips::getInstance().showCustomMsg(RECHARGE_NOT_AVAILABLE); break;
  }
}
