/*
 * Shows the details of one good in a popup with a card, a price and a description, with or without
 * a buy button. One of the init methods fills it and records the good, then show opens it for
 * buying in the mall, or showGetGateRewardGoodShow opens it with closing alone. Both end in
 * _showOnTop, which arranges the buttons. The good id is kept for the buy click, with 0 standing
 * for nothing to buy.
 */
#include "Zgood/ZgoodCardUiView.h"

#include <string>

#include "ZMainUi2/ZMainUi2Model.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZgoodPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {
constexpr double CARD_X = 24;
constexpr double CARD_Y = 100.9;
constexpr double PRICE_X = 36.45;
constexpr double PRICE_Y = 675.75;
}  // namespace

ZgoodCardUiView& ZgoodCardUiView::getInstance() {
  return rt::World::single<ZgoodCardUiView>([] { return new ZgoodCardUiView(); });
}

ZgoodCardUiView::ZgoodCardUiView() : _view(ZArtwork::build(SYMBOL)) {
  _card.view()->setPos(CARD_X, CARD_Y);
  _view->addChild(_card.view());
  _price.view()->setPos(PRICE_X, PRICE_Y);
  _view->addChild(_price.view());
  // The buttons and their labels stay above the card.
  for (const char* name : {"buyBtn", "btnBuyTxt", "closeBtn", "btnCloseTxt", "buttonClose"}) {
    // Adding a child again moves it to the top of the stacking order. Each label follows its
    // button in the list so that it ends up above it.
    _view->addChild(rt::childPtr<rt::DisplayObject>(*_view, name));
  }
  _buyBtn = &part("buyBtn");
  _btnBuyTxt = &part("btnBuyTxt");
  _closeBtn = &part("closeBtn");
  _btnCloseTxt = &part("btnCloseTxt");
  // The labels lie over their buttons and would otherwise catch the clicks meant for them.
  _btnBuyTxt->mouseEnabled = false;
  _btnCloseTxt->mouseEnabled = false;
  _cardDesc = &rt::child<rt::TextField>(rt::child<rt::DisplayObject>(*_view, "desc"), "cardDesc");

  // The artwork's own positions and the centred ones are both recorded now, since _showOnTop later
  // moves the button and label. A button 200 wide in a popup of 640 is centred at x 220. The width
  // is measured with the card and price already in place.
  const double popupW = _view->width();
  _closeBtnX = _closeBtn->x();
  _closeBtnCenterX = (popupW - _closeBtn->width()) / 2;
  _closeTxtX = _btnCloseTxt->x();
  _closeTxtCenterX = (popupW - _btnCloseTxt->width()) / 2;

  auto close = [this](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    hide();
  };
  _connections += _closeBtn->on(rt::ev::Click, close);
  _connections += part("buttonClose").on(rt::ev::Click, close);
  _connections += _buyBtn->on(rt::ev::Click, [this](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    // With no known good nothing is sent, yet the popup closes all the same.
    if (_goodId > 0) Zsock::getSock().send(ZsrvCode::MALL_BUY_GOOD, {std::to_string(_goodId)});
    hide();
  });
  _view->setVisible(false);
}

rt::DisplayObject& ZgoodCardUiView::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

void ZgoodCardUiView::initZgoodCardUiViewByGoodId(int goodId) {
  const ZgoodPrototype* row = goodId > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(goodId)) : nullptr;
  if (row) {
    initZgoodCardUiView(*row);
    return;
  }
  // Clearing the id keeps the buy button from ordering the good shown before; price and
  // description are emptied for the same reason.
  _goodId = 0;
  _card.initZgoodCardWrapByGoodId(goodId);
  _price.initZgoodPriceDescWrap(0, 0, 0);
  _cardDesc->setText("");
}

void ZgoodCardUiView::initZgoodCardUiView(const ZgoodPrototype& row) {
  _goodId = row.goodId;
  _card.initZgoodCardWrap(row);
  _price.initZgoodPriceDescWrap(row.price, row.priceType, row.oldPrice);
  _cardDesc->setText(row.goodDesc);
}

void ZgoodCardUiView::show() {
  // Outside the mall module the call does nothing, and a popup already open is left as it was.
  if (ZMainUi2Model::getInstance().currModule != Zconfig::moduleList.mall) return;
  _showOnTop(true);
}

void ZgoodCardUiView::showGetGateRewardGoodShow() { _showOnTop(false); }

void ZgoodCardUiView::_showOnTop(bool withBuy) {
  _buyBtn->setVisible(withBuy);
  _btnBuyTxt->setVisible(withBuy);
  // Set on each opening in both cases, because the single popup serves both modes and may still
  // stand as the other one left it.
  _closeBtn->setX(withBuy ? _closeBtnX : _closeBtnCenterX);
  _btnCloseTxt->setX(withBuy ? _closeTxtX : _closeTxtCenterX);
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

// The good id and contents stay, so opening again without an init shows the same good.
void ZgoodCardUiView::hide() { _view->setVisible(false); }

void ZgoodCardUiView::moveOut() { _place.moveOut(*_view); }

void ZgoodCardUiView::moveIn() { _place.moveIn(*_view); }
