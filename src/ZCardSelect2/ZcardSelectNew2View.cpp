/*
 * Lists the cards of the current filter in a paged scroll pane, adding rows in batches. The shared
 * filter model holds the chosen card type; a tab tap writes it and calls show(), which drops all
 * rows, takes the filter's pool and restarts the pager. _nextBatch() then appends rows, called by
 * show(), by the refresh button and by the pane on reaching its last page. _rows owns the rows by
 * instance id, while _order keeps their sequence as plain pointers into it.
 */
#include "ZCardSelect2/ZcardSelectNew2View.h"

#include <string>

#include "ZHome2/ZHome2View.h"
#include "Zfilter2/ZfilterModel.h"
#include "Zfilter2/ZfilterView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {
void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }
}  // namespace

ZcardSelectNew2View& ZcardSelectNew2View::getInstance() {
  return rt::World::single<ZcardSelectNew2View>([] { return new ZcardSelectNew2View(); });
}

// This one table drives the labels, the tap handlers and the selected looks; each button name must
// exist in the artwork with its text and look parts.
const std::array<ZcardSelectNew2View::Tab, 5>& ZcardSelectNew2View::tabs() {
  static constexpr std::array<Tab, 5> list{{
      {"heroBtn", Zconfig::CARD_TYPE_HERO, "英雄"},
      {"apWeaponBtn", Zconfig::CARD_TYPE_AP_WEAPON, "武器"},
      {"defendWeaponBtn", Zconfig::CARD_TYPE_DEFEND_WEAPON, "防具"},
      {"horseBtn", Zconfig::CARD_TYPE_HORSE, "首饰"},
      {"skyBookBtn", Zconfig::CARD_TYPE_SKY_BOOK, "宝物"},
  }};
  return list;
}

ZcardSelectNew2View::ZcardSelectNew2View() : _view(ZArtwork::build(SYMBOL)) {
  for (const Tab& tab : tabs()) {
    auto& button = part(tab.button);
    for (const char* field : {"selText", "notSelText"}) {
      auto& text = rt::child<rt::TextField>(button, field);
      text.setText(tab.label);
      text.mouseEnabled = false;
    }
    // Copied so that the handler holds the value itself and not a reference to the loop's
    // variable.
    const int type = tab.cardType;
    _connections += button.on(rt::ev::MouseDown, [this, type](rt::Event&) { _onTab(type); });
  }
  _connections += part("filverBtn").on(rt::ev::MouseDown, [](rt::Event&) {
    clickSound();
    ZfilterView::getInstance().show(Zconfig::CARD_FILTER_MYCARD_TYPE);
  });
  _connections += part("refreshBtn").on(rt::ev::MouseDown, [this](rt::Event&) {
    clickSound();
    _nextBatch();
  });
  _connections += part("backBtn").on(rt::ev::MouseDown, [](rt::Event&) {
    clickSound();
    ZHome2View::getInstance().show();
  });
  _pager.setRefreshNum(BATCH_NUM);

  // A row without a card is built just to measure the artwork; the height is kept because
  // _nextBatch() places rows by it.
  const ZcardSelectOneWrap probe;
  const double rowWidth = probe.view()->width();
  _rowHeight = probe.view()->height();
  _scroll = std::make_shared<Scroll>();
  _scroll->name = "myCardsList";
  _content = std::make_shared<rt::Container>();
  _content->name = "myCardsListContent";
  const auto spot = ZconfigLocation::ZcardSelectNew2View().entry("scrollpanel");
  Zshow::setScrollPane(*_scroll, _content, spot.x, spot.y, rowWidth, PAGE_ROWS * _rowHeight + 0.001, Zshow::Paging::On);
  _scroll->setOnePateNum(PAGE_ROWS);
  _scroll->setPageLastCallBack([this] { _nextBatch(); });
  _view->addChild(_scroll);
  _view->setVisible(false);
}

ZcardSelectNew2View::~ZcardSelectNew2View() = default;

rt::DisplayObject& ZcardSelectNew2View::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

// The rows are unhooked and detached while they still exist. Both containers must be emptied
// together, as _order would otherwise point at destroyed rows.
void ZcardSelectNew2View::_clearRows() {
  for (auto* row : _order) {
    row->removeListerner();
    row->view()->removeFromParent();
  }
  _order.clear();
  _rows.clear();
}

// The order matters: old rows go first, since _nextBatch() skips ids still in _rows, and the pager
// needs the new pool before it can give a batch.
void ZcardSelectNew2View::show() {
  _clearRows();
  _scroll->reset();
  _pool = ZfilterModel::getInstance().getNowCardZfilter().getZcardModelInterfacePool();
  _pager.initZrefresh(_pool);
  _nextBatch();
  Zshow::showStage(*_view);
  ZProcessing::getInstance().hide();
}

void ZcardSelectNew2View::_nextBatch() {
  for (auto& [id, card] : _pager.getNowObject()) {
    // A pool is keyed by instance id, so no card comes twice while the list is shown.
    if (!card || _rows.count(id)) continue;
    auto row = std::make_unique<ZcardSelectOneWrap>();
    row->initZcardSelectOneWrap(card);
    // Named by the card's instance id, so drive mode and the tests can find a row.
    row->view()->name = "cardRow" + std::to_string(id);
    // The number of rows already listed gives the place, so the third row stands at twice the row
    // height. Skipped cards leave no gap.
    row->view()->setY(double(_order.size()) * _rowHeight);
    _content->addChild(row->view());
    // The plain pointer is taken before the row moves into the map; the move hands over ownership
    // but leaves the row at its address.
    _order.push_back(row.get());
    _rows.emplace(id, std::move(row));
  }
  // Runs for an empty batch too, so the tabs follow the filter even when it has no cards.
  _setTabLooks();
}

void ZcardSelectNew2View::_setTabLooks() {
  const int current = ZfilterModel::getInstance().getNowCardFilterId();
  for (const Tab& tab : tabs()) {
    auto& button = part(tab.button);
    // When the filter's id matches none of the five types, every tab shows its unselected look.
    const bool selected = tab.cardType == current;
    rt::child<rt::DisplayObject>(button, "selBtn").setVisible(selected);
    rt::child<rt::DisplayObject>(button, "notSelBtn").setVisible(!selected);
  }
}

void ZcardSelectNew2View::_onTab(int cardType) {
  clickSound();
  // Must come before show(), which reads the pool of whichever filter is current.
  ZfilterModel::getInstance().setNowCardFilterId(cardType);
  show();
}

void ZcardSelectNew2View::hide() { _view->setVisible(false); }

void ZcardSelectNew2View::moveOut() { _place.moveOut(*_view); }

void ZcardSelectNew2View::moveIn() { _place.moveIn(*_view); }
