/*
 * Shows the arena record in a popup that is created hidden and rewritten on each change event of
 * the model. show() and hide() only switch visibility and never read the model, so the instance
 * has to exist before a record arrives for that record to be displayed.
 */
#include "ZaltheticCount/ZaltheticCountView.h"

#include "ZaltheticCount/ZaltheticCountModel.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZaltheticCountView& ZaltheticCountView::getInstance() {
  return rt::World::single<ZaltheticCountView>([] { return new ZaltheticCountView(); });
}

ZaltheticCountView::ZaltheticCountView() : _view(ZArtwork::build(SYMBOL)) {
  _view->setVisible(false);
  // Centres the popup vertically only; x stays as built.
  _view->setY((Zconfig::height - _view->height()) / 2);
  for (const char* name : {"closeBtn", "closeCenterBtn"}) {
    _connections += rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::MouseDown, [this](rt::Event&) {
      ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
      hide();
    });
  }
  _connections += ZaltheticCountModel::getInstance().on(rt::ev::Change, [this](rt::Event&) { _onChange(); });
}

void ZaltheticCountView::_onChange() {
  const auto& m = ZaltheticCountModel::getInstance();
  const auto& root = *_view;
  // All nine texts go through the rich text setter because the three record texts carry colour
  // markup.
  auto html = [&](const char* name, const std::string& text) {
    rt::child<rt::TextField>(root, name).setHtmlText(text);
  };
  html("orderRecord", m.getOrderRecordStr());
  html("attackRecord", m.getAttackRecordStr());
  html("defendRecord", m.getDefendRecordStr());
  html("attackWinRate", m.getAttackWinRateStr());
  html("attackNum", m.getAttackNumStr());
  html("attackWinNum", m.getAttackWinNumStr());
  html("defendWinRate", m.getDefendWinRateStr());
  html("defendNum", m.getDefendNumStr());
  html("defendWinNum", m.getDefendWinNumStr());
}

// The view joins the stage here and not in the constructor, so repeated calls must be able to add
// it again.
void ZaltheticCountView::show() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

// The view stays a child of the stage, merely invisible, and keeps its texts up to date.
void ZaltheticCountView::hide() { _view->setVisible(false); }

void ZaltheticCountView::moveOut() { _place.moveOut(*_view); }

void ZaltheticCountView::moveIn() { _place.moveIn(*_view); }
