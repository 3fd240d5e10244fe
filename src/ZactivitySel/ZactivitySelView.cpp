/*
 * Lets the player choose the cards for one offer and keeps the choice as instance ids in that
 * offer's offerIdPool. Opening the picker looks up the candidates, the pager hands them out in
 * batches, and a tap changes a row's tick and the pool together. The view, the scroll pane and the
 * button handlers are built once, so each opening replaces only the rows. Confirming just opens
 * the activity view, because the shared offer already holds the ids.
 */
#include "ZactivitySel/ZactivitySelView.h"

#include "ZActivity/ZActivityView.h"
#include "ZActivity/ZactivityOneModel.h"
#include "ZCard2/ZcardModelInterface.h"
#include "ZcardModelMan/ZcardModelMan.h"
#include "ZinitLoading.h"
#include "ZtrainSel2/ZtrainSelOneWrap.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {

constexpr const char* OFFER_NUM_TXT = "祭品数量：";
constexpr const char* ERR_OFFER_FULL = "-19000";

}  // namespace

ZactivitySelView& ZactivitySelView::getInstance() {
  return rt::World::single<ZactivitySelView>([] { return new ZactivitySelView(); });
}

// Defaulted here because the header only declares ZtrainSelOneWrap, and the unique_ptr rows need
// the complete type to delete it.
ZactivitySelView::~ZactivitySelView() = default;

ZactivitySelView::ZactivitySelView()
    : _view(ZArtwork::build(SYMBOL)), _scroll(std::make_shared<Scroll>()), _sprite(std::make_shared<rt::Container>()) {
  rt::child<rt::TextField>(*_view, "offerNum").mouseEnabled = false;
  const ZlocTable loc = ZconfigLocation::ZactivitySelView();
  Zshow::setScrollPane(*_scroll, _sprite, loc.number("scrollPaneX"), loc.number("scrollPaneY"), SCROLL_WIDTH,
                       loc.number("scrollPaneHeight"));
  _scroll->name = "activitySelList";
  _view->addChild(_scroll);
  _pager.setRefreshOnceNum(ZrefreshArr<std::shared_ptr<ZcardModelInterface>>::DEFAULT_REFRESH_NUM);

  // Wires a named button to a member function, with the click sound played first.
  auto onClick = [this](const char* name, void (ZactivitySelView::*handler)()) {
    _connections += rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::Click, [this, handler](rt::Event&) {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
      (this->*handler)();
    });
  };
  onClick("moreBtn", &ZactivitySelView::_clkMore);
  onClick("confirmBtn", &ZactivitySelView::_clkConfirm);
  _view->setVisible(false);
}

// A null offer leaves the picker as it was, rows and visibility included.
void ZactivitySelView::show(std::shared_ptr<ZactivityOffer> offer) {
  if (!offer) return;
  _clear();
  offerObj = std::move(offer);
  // Emptied even when the same offer is opened again: the rows that showed the earlier ticks are
  // gone, and a leftover id would still count towards the limit.
  offerObj->offerIdPool.clear();
  _candidates = ZcardModelMan::getInstance().getSameCard(zfield::toNumber<int>(offerObj->tableType),
                                                         zfield::toNumber<int>(offerObj->offerRewardId));
  // The pager needs the new candidates before _addBatch draws the first rows from it.
  _pager.initZrefreshArr(_candidates);
  _addBatch();
  Zshow::showStage(*_view);
  changeOfferNum();
}

// Each row is silenced and taken out of the sprite before its wrap is destroyed, so no view stays
// in the list without its wrap.
void ZactivitySelView::_clear() {
  _scroll->reset();
  for (auto& row : _rows) {
    row->removeListener();
    row->view()->removeFromParent();
  }
  _rows.clear();
}

void ZactivitySelView::_addBatch() {
  for (const auto& card : _pager.getNowArr()) addViewOnePool(card);
  // The scroll pane is updated after the rows are in, as they change the height of its content.
  _scroll->update();
}

void ZactivitySelView::addViewOnePool(const std::shared_ptr<ZcardModelInterface>& card) {
  if (!card) return;
  auto row = std::make_unique<ZtrainSelOneWrap>();
  row->initActivitySelOneWrap(card, [this](ZtrainSelOneWrap& tapped) { tickRow(tapped); });
  // Named by the card, so that drive mode can tell the rows apart.
  row->view()->name = "activitySelOne" + std::to_string(card->getId());
  // The offset uses the row count before this row is added: the first row stands at 0, the third
  // at 2 * ROW_HEIGHT. A skipped null card therefore leaves no gap.
  row->view()->setY(ZtrainSelOneWrap::ROW_HEIGHT * double(_rows.size()));
  _sprite->addChild(row->view());
  _rows.push_back(std::move(row));
}

// Tick and pool entry change together on every path; a refused tap changes neither.
void ZactivitySelView::tickRow(ZtrainSelOneWrap& row) {
  ZactivityOffer* offer = offerObj.get();
  if (!offer || !row.cardModelInterface) return;
  const int id = row.cardModelInterface->getId();
  if (row.isTicked()) {
    row.setTicked(false);
    offer->offerIdPool.erase(id);
    changeOfferNum();
    return;
  }
  // Checked only for a new tick, so a card can still be unticked when the offer is full. With
  // offerRewardNum 3, a tap passes at 2 ids in the pool and is refused at 3.
  if (int(offer->offerIdPool.size()) >= zfield::toNumber<int>(offer->offerRewardNum)) {
    ZTips::getInstance().showErr(ERR_OFFER_FULL);
    return;
  }
  // Keyed by instance id, so the pool's size is the number of different cards.
  offer->offerIdPool[id] = id;
  row.setTicked(true);
  changeOfferNum();
}

// Counts the ticks on the rows, not the pool, so it has to run after the row's tick has changed.
void ZactivitySelView::changeOfferNum() {
  int ticked = 0;
  for (const auto& row : _rows) ticked += row->isTicked() ? 1 : 0;
  rt::child<rt::TextField>(*_view, "offerNum").setText(OFFER_NUM_TXT + std::to_string(ticked));
}

void ZactivitySelView::_clkMore() { _addBatch(); }

void ZactivitySelView::_clkConfirm() { ZActivityView::getInstance().show(ZconfigGame::ZACTIVITY_TYPE.change); }

void ZactivitySelView::hide() { _view->setVisible(false); }

// Both moves go through the same _place, so moveIn works with the helper that shifted the view
// out.
void ZactivitySelView::moveOut() { _place.moveOut(*_view); }

void ZactivitySelView::moveIn() { _place.moveIn(*_view); }
