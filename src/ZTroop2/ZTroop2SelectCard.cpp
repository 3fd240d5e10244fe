/*
 * Lists the cards that fit the chosen card type and adds them to a scroll pane batch by batch.
 * show() calls refresh(), which takes a new list from the filter, restarts the pager and adds the
 * first batch; the refresh button adds the next one. setCardType() must come before show(),
 * because the list is chosen by that type.
 */
#include "ZTroop2/ZTroop2SelectCard.h"

#include "ZMainUi2/ZMainUi2View.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2View.h"
#include "Zfilter2/ZfilterModel.h"
#include "Zfilter2/ZfilterView.h"
#include "ZinitLoading.h"
#include "ZtrainSel2/ZtrainSelOneWrap.h"
#include "common/ZArtwork.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

ZTroop2SelectCard& ZTroop2SelectCard::getInstance() {
  return rt::World::single<ZTroop2SelectCard>([] { return new ZTroop2SelectCard(); });
}

ZTroop2SelectCard::ZTroop2SelectCard()
    : _view(ZArtwork::build(SYMBOL)), _scroll(std::make_shared<Scroll>()), _holder(rt::makeContainer("holder")) {
  const auto& root = *_view;
  troopNum = rt::childPtr<rt::TextField>(root, "troopNum");
  apTxt = rt::childPtr<rt::TextField>(root, "apTxt");
  dpTxt = rt::childPtr<rt::TextField>(root, "dpTxt");
  // The lace is drawn above the main frame, so it lives beside the chooser on the root container.
  _troopLace = rt::childPtr<rt::Container>(root, "troopLace");
  _troopLace->removeFromParent();
  _troopLace->mouseChildren = false;
  _refresh.setRefreshNum(BATCH);

  auto onDown = [&](const char* name, std::function<void()> handler) {
    _connections +=
        rt::child<rt::DisplayObject>(root, name).on(rt::ev::MouseDown, [h = std::move(handler)](rt::Event&) {
          ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
          h();
        });
  };
  onDown("troopSelRefreshBtn", [this] { _addBatch(); });
  onDown("btnFilter", [this] { ZfilterView::getInstance().showTroopFilter(_cardType); });
  onDown("btnBack", [] { ZTroop2View::getInstance().show(); });

  const ZlocEntry& list = ZconfigLocation::TROOP().entry("ZTroop2SelectCardScroll");
  _scroll->name = "troopSelScroll";
  Zshow::setScrollPane(*_scroll, _holder, list.x, list.y, list.width, list.height);
  _view->addChild(_scroll);
  Zconfig::gameStage()->addChild(_view);
  hide();
}

// Defined here, where ZtrainSelOneWrap is complete: the header only declares it, and the
// unique_ptr rows need the full type to be destroyed.
ZTroop2SelectCard::~ZTroop2SelectCard() = default;

void ZTroop2SelectCard::show() {
  Zshow::showStage(*_view);
  ZMainUi2View::getInstance().showUserInfo();
  refresh();
  _troopLace->setVisible(true);
  Zconfig::gameStage()->addChild(_troopLace);
  // From now on a selection in the seat strip makes ZTroop2Controller::clkItem open the troop
  // screen first; ZTroop2View::show() turns this off again.
  ZTroop2Model::getInstance().setIsNeedShow(true);
}

void ZTroop2SelectCard::hide() {
  _troopLace->setVisible(false);
  _view->setVisible(false);
}

void ZTroop2SelectCard::refresh() {
  _scroll->reset();
  _list = ZfilterModel::getInstance().getTroopFilter(_cardType).getTroopModelPool();
  // A fresh pager forgets its position and also its batch size, so the size is set again. _list
  // must be filled before initZrefresh(), since the pager reads it in place.
  _refresh = {};
  _refresh.setRefreshNum(BATCH);
  _refresh.initZrefresh(_list);
  // The row views are taken out of the holder before their wrappers go. The map must be empty
  // before _addBatch(), which places rows by its size.
  for (const auto& [id, row] : _viewOnePool) row->view()->removeFromParent();
  _viewOnePool.clear();
  _addBatch();
}

void ZTroop2SelectCard::_addBatch() {
  for (const auto& [id, card] : _refresh.getNowObject()) {
    auto row = std::make_unique<ZtrainSelOneWrap>();
    // The number of rows already kept gives the position: the first row stands at 0, the eleventh
    // at 10 times ROW_HEIGHT. The row is therefore filed in the map only after it is placed.
    row->view()->setY(ZtrainSelOneWrap::ROW_HEIGHT * double(_viewOnePool.size()));
    row->initTroopSelWrap(card);
    _holder->addChild(row->view());
    _viewOnePool[id] = std::move(row);
  }
  _scroll->update();
}

void ZTroop2SelectCard::moveOut() { _place.moveOut(*_view); }

void ZTroop2SelectCard::moveIn() { _place.moveIn(*_view); }
