/*
 * Lays out the catalogue screen once, with one button for each tab the model holds at that moment,
 * and redraws the grid on request. Control runs in a loop between this view and its buttons:
 * entering sends a click to the first button, and the button's handler sets the looks of all
 * buttons and calls showCardList() here. Tiles are made when a grid position is first needed and
 * then bound anew to each tab's entries, so a tile's content is valid only for the latest draw.
 */
#include "ZCardList2/ZCardList2View.h"

#include <algorithm>
#include <string>

#include "ZCardList2/ZCardList2Model.h"
#include "ZEvent/ZEvent.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/ZserverFields.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

ZCardList2View& ZCardList2View::getInstance() {
  return rt::World::single<ZCardList2View>([] { return new ZCardList2View(); });
}

ZCardList2View::ZCardList2View() : _view(ZArtwork::build(SYMBOL)) {
  _view->setY(SCREEN_TOP);
  const auto& model = ZCardList2Model::getInstance();

  const auto loc = ZconfigLocation::ZCardList2View().entry("activity");
  _gridScroll = std::make_shared<Scroll>();
  _gridScroll->name = "cardGrid";
  _gridContent = std::make_shared<rt::Container>();
  _gridContent->name = "cardGridContent";
  // The pane's y counts from this view, which itself stands at SCREEN_TOP, so the menu's top is
  // turned into view coordinates first: 840 - 88 = 752. A scrollY of 150 would leave at most 602
  // for the height.
  const double gridY = loc.get("scrollY");
  // The table's window runs on below the module menu of this frame, where no tile could be seen or reached.
  const double gridHeight = std::max(0.0, std::min(loc.get("scrollHeight"), MENU_TOP - SCREEN_TOP - gridY));
  Zshow::setScrollPane(*_gridScroll, _gridContent, loc.get("scrollX"), gridY, loc.get("scrollWidth"), gridHeight);
  _view->addChild(_gridScroll);

  _titleScroll = std::make_shared<Scroll>();
  _titleScroll->name = "cardListTitles";
  _titleContent = std::make_shared<rt::Container>();
  _titleContent->name = "cardListTitlesContent";
  for (const auto& tab : model.vecTitleModel) {
    auto button = std::make_shared<ZcardListTitleOneWrap>();
    button->initZcardListTitleOneWrap(tab);
    button->view()->name = "cardListTab" + std::to_string(tab->id());
    // The count of buttons so far is the column, giving x = 0, one width, two widths; the button
    // must therefore join titleViewArr only after it is placed.
    button->view()->setX(double(titleViewArr.size()) * button->view()->width());
    _titleContent->addChild(button->view());
    titleViewArr.push_back(std::move(button));
  }
  // The strip's window is sized by the tab artwork, also when the table has no tab.
  const ZcardListTitleOneWrap probe;
  const double tabWidth = probe.view()->width();
  const double tabHeight = probe.view()->height();
  Zshow::setScrollPane(*_titleScroll, _titleContent, TITLE_X, TITLE_Y, TITLE_TABS_SHOWN * tabWidth, tabHeight);
  _view->addChild(_titleScroll);

  _view->setVisible(false);
}

ZCardList2View::~ZCardList2View() = default;

// The click goes through the button's own handler, so a first tab that is still selected keeps its
// drawn grid, while another selection is replaced. Without tabs the screen opens with the grid as
// it was.
void ZCardList2View::enterCardList(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  _titleScroll->reset();
  show();
  if (!titleViewArr.empty()) titleViewArr.front()->view()->dispatchEvent(ZEvent::getInstance().getMouseEventClick());
}

void ZCardList2View::show() {
  Zshow::showStage(*_view);
  ZProcessing::getInstance().hide();
}

void ZCardList2View::hide() { _view->setVisible(false); }

void ZCardList2View::moveOut() { _place.moveOut(*_view); }

void ZCardList2View::moveIn() { _place.moveIn(*_view); }

// Grows the pool up to position i. The tiles sit behind unique_ptr, so references to them stay
// valid when the vector reallocates.
ZcardOneWrap& ZCardList2View::_tileAt(std::size_t i) {
  while (_tiles.size() <= i) {
    _tiles.push_back(std::make_unique<ZcardOneWrap>());
    // Named by grid position, so drive mode and the tests can find a tile.
    _tiles.back()->view()->name = "cardTile" + std::to_string(_tiles.size() - 1);
  }
  return *_tiles[i];
}

void ZCardList2View::showCardList(const ZcardListModelOne& tab) {
  // All tiles are detached first; those beyond the new tab's entries stay in _tiles without a
  // parent, ready for a longer tab.
  _gridContent->removeAllChildren();
  _gridScroll->reset();
  if (!tab.oneArr) return;
  const auto loc = ZconfigLocation::ZCardList2View().entry("activity");
  const double startX = loc.get("startImgX"), startY = loc.get("startImgY");
  const double xInc = loc.get("xInc"), yInc = loc.get("yInc");
  // At least one column, since the position below divides by this number.
  const int perLine = std::max(1, int(loc.get("oneLineNum")));
  const int tableType = tab.tableType();
  const auto& entries = *tab.oneArr;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto& tile = _tileAt(i);
    tile.initZcardOneWrap(zfield::toNumber<int>(entries[i].id), tableType, zfield::toNumber<int>(entries[i].isOpen));
    const int n = int(i);
    // Fills the grid row by row: with 4 columns, entry 5 lands in column 5 % 4 = 1 and row 5 / 4 =
    // 1.
    tile.view()->setPos(startX + (n % perLine) * xInc, startY + (n / perLine) * yInc);
    _gridContent->addChild(tile.view());
  }
}

void ZCardList2View::showCardlist() { _gridContent->setVisible(true); }
