/*
 * Fills a scrolling popup with one entry for each row of the announcement table and rebuilds that
 * list at each show. Entries are stacked by measuring the content container as it grows, and the
 * scroll is refreshed once they are all in place. The entries come back to this singleton for the
 * separator picture, which is fetched once and kept.
 */
#include "Zannouncement/ZannouncementView.h"

#include "Zannouncement/ZannouncementOneView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "data/ZannouncementPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {
constexpr double OFFSET = Zconfig::moveOutOffsetX;
}  // namespace

ZannouncementView& ZannouncementView::getInstance() {
  return rt::World::single<ZannouncementView>([] { return new ZannouncementView(); });
}

ZannouncementView::ZannouncementView()
    : _view(ZArtwork::build(SYMBOL)), _scroll(std::make_shared<Scroll>()), _content(rt::makeContainer("content")) {
  _scroll->name = "announcementList";
  Zshow::setScrollPane(*_scroll, _content, LIST_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
  _view->setVisible(false);
  _closeBtn = &rt::child<rt::DisplayObject>(*_view, "closeBtn");
  _connections += _closeBtn->on(rt::ev::MouseDown, [this](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    hide();
  });
  _view->addChild(_scroll);
}

void ZannouncementView::show() {
  // The container and the vector both hold the entries, so both are emptied before the rebuild.
  Zcommon::removeChildrenOf(*_content);
  _entries.clear();
  // The pool is keyed by id, so the entries stand in the order of the table's rows.
  for (const auto& [id, record] : ZannouncementPrototype::prototypePool) {
    auto entry = std::make_shared<ZannouncementOneView>();
    entry->setZannouncementOneView(record->title, record->msg);
    // The height is read before the new entry is added, so it covers only the earlier ones: with
    // 200 measured so far, the next entry stands at 210.
    const double h = _content->height();
    entry->setY(_content->numChildren() > 0 ? h + ENTRY_GAP : h);
    _content->addChild(entry);
    _entries.push_back(std::move(entry));
  }
  _scroll->reset();
  _scroll->update();
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
}

void ZannouncementView::hide() { _view->setVisible(false); }

void ZannouncementView::moveOut() {
  // An x of OFFSET or more means the board is already out. Without this check a second call would
  // store the shifted x in _posX, and moveIn could no longer restore the real place.
  if (_view->x() >= OFFSET) return;
  _posX = _view->x();
  _view->setX(_view->x() + OFFSET);
}

void ZannouncementView::moveIn() {
  if (_view->x() < OFFSET) return;
  _view->setX(_posX);
}

const rt::Picture& ZannouncementView::getBitmapData() {
  // A separate flag marks the fetch as done, so the loader is asked once whatever picture it gave.
  if (!_bitmapTaken) {
    _bitmapTaken = true;
    _bitmapData = ZinitLoading::getInstance().loader.getPicture(Zcommon::getResourceUrl("common", "seperator.png"));
  }
  return _bitmapData;
}
