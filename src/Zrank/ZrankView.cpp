/*
 * Builds the tabs once from the rank-type table and the rows anew for each board shown. A tap on
 * the home screen only sends the request; the answer fills ZrankModel, whose change event runs
 * show, and that clicks the first tab. Tabs given by hand or by show take the same path: _clickTab
 * marks the tab and showRankById turns the board with its id into rows.
 */
#include "Zrank/ZrankView.h"

#include "ZMainUi2/ZMainUi2View.h"
#include "ZinitLoading.h"
#include "Zrank/ZrankBtnWrap.h"
#include "Zrank/ZrankModel.h"
#include "Zrank/ZrankOneWrap.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "data/ZrankTypePrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

}  // namespace

ZrankView& ZrankView::getInstance() {
  return rt::World::single<ZrankView>([] { return new ZrankView(); });
}

// Defined here because the header only forward-declares the tab and row classes, and destroying
// their unique_ptr needs the full types.
ZrankView::~ZrankView() = default;

ZrankView::ZrankView() : _view(ZArtwork::build(SYMBOL)) {
  _rankSelfDesc = &rt::child<rt::TextField>(*_view, "rankSelfDesc");
  double rowWidth = 0;
  {
    // A row built only to be measured: the list's size is needed before any board has arrived.
    const ZrankOneWrap probe;
    rowWidth = probe.view()->width();
    _rowHeight = probe.view()->height();
  }
  const ZlocTable loc = ZconfigLocation::ZrankView();
  const auto& listPos = loc.entry("listPos");
  _rowList = std::make_shared<Scroll>();
  _rowContent = std::make_shared<rt::Container>();
  Zshow::setScrollPane(*_rowList, _rowContent, listPos.x, listPos.y, rowWidth, _rowHeight * VISIBLE_ROWS);
  _view->addChild(_rowList);

  // Ascending id: the table's own order.
  _tabStrip = std::make_shared<Scroll>();
  _tabContent = std::make_shared<rt::Container>();
  double tabWidth = 0;
  double tabHeight = 0;
  for (const auto& [id, record] : ZrankTypePrototype::pool) {
    if (!record) continue;
    auto tab = std::make_unique<ZrankBtnWrap>([this](ZrankBtnWrap& t) { _clickTab(t); });
    tab->initZrankBtnWrap(id, record->name);
    tab->setBtnNotSel();
    tabWidth = tab->view()->width();
    tabHeight = tab->view()->height();
    // Placed by the count of tabs so far: the first stands at 0, the third at twice the tab width.
    // Skipped null records leave no gap.
    tab->view()->setX(double(_tabs.size()) * tabWidth);
    _tabContent->addChild(tab->view());
    _tabs.push_back(std::move(tab));
  }
  // Without tabs the strip still needs a size, so an unused tab is measured.
  if (_tabs.empty()) {
    const ZrankBtnWrap probe(nullptr);
    tabWidth = probe.view()->width();
    tabHeight = probe.view()->height();
  }
  Zshow::setScrollPane(*_tabStrip, _tabContent, TAB_X, TAB_Y, tabWidth * VISIBLE_TABS, tabHeight);
  _view->addChild(_tabStrip);
  _tabStrip->update();

  _view->setVisible(false);
  // Connected once for the life of the screen, so every later answer opens it again without a new
  // request for the event.
  _connections += ZrankModel::getInstance().on(rt::ev::Change, [this](rt::Event& e) { show(&e); });
}

void ZrankView::clickRankBtn(rt::Event*) {
  // The waiting display goes up before the request; show takes it down when the answer arrives.
  ZProcessing::getInstance().show();
  clickSound();
  Zsock::getSock().send(ZsrvCode::RANK_ENTER);
}

void ZrankView::show(rt::Event*) {
  // Goes through the tab's own handler, so opening also plays the click sound, marks the tab and
  // fills the rows.
  if (!_tabs.empty()) _tabs.front()->clickBtn();
  _tabStrip->reset();
  Zshow::showStage(*_view);
  ZMainUi2View::getInstance().showUserInfo();
  ZProcessing::getInstance().hide();
}

void ZrankView::_clickTab(ZrankBtnWrap& tab) {
  clickSound();
  // Clears all tabs before marking one; the other way round would unmark the chosen tab as well.
  setAllBtnNotSel();
  tab.setBtnSel();
  showRankById(tab.id());
}

void ZrankView::setAllBtnNotSel() {
  for (const auto& tab : _tabs) tab->setBtnNotSel();
}

void ZrankView::showRankById(int id) {
  _rowList->reset();
  // The container shares ownership of each row's view, so a view is taken out before its row
  // object goes; clearing the vector alone would leave the old views in the list.
  for (const auto& row : _rows) row->view()->removeFromParent();
  _rows.clear();
  const ZrankOneModel* board = ZrankModel::getInstance().getBoard(id);
  if (board) {
    _rankSelfDesc->setText(board->selfRankDesc);
    for (const auto& entry : board->otherRankArr) {
      auto row = std::make_unique<ZrankOneWrap>();
      row->initZrankOneWrap(entry);
      // Stacked by the count of rows so far: the third row starts at twice the row height.
      row->view()->setY(double(_rows.size()) * _rowHeight);
      _rowContent->addChild(row->view());
      _rows.push_back(std::move(row));
    }
  }
  // Runs after the rows have changed, also when no board was found and the list is now empty.
  _rowList->update();
}

void ZrankView::hide() { _view->setVisible(false); }

void ZrankView::moveOut() { _place.moveOut(*_view); }

void ZrankView::moveIn() { _place.moveIn(*_view); }
