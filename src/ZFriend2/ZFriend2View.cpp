/*
 * Shows the friend list in batches: show clears the old rows, takes the friends from the model and
 * starts the pager, and _show turns the pager's current batch into rows. The scroll pane calls
 * _show again at its last page, so rows are made only as the player gets that far. _rows owns the
 * rows by player id, while _order holds plain pointers to them in list order; the two must be
 * filled and cleared together.
 */
#include "ZFriend2/ZFriend2View.h"

#include "ZFriend2/ZFriend2Controller.h"
#include "ZFriend2/ZfriendModel.h"
#include "common/ZArtwork.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZFriend2View& ZFriend2View::getInstance() {
  return rt::World::single<ZFriend2View>([] { return new ZFriend2View(); });
}

ZFriend2View::ZFriend2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  _friendNum = &rt::child<rt::TextField>(root, "friendNum");
  _btnAddFriend = &rt::child<rt::DisplayObject>(root, "btnAddFriend");

  _pager.setRefreshOnceNum(REFRESH_NUM);
  {
    // Measured on a temporary row, since the pane's width and the row spacing are needed before
    // any friend is listed.
    const ZfriendOneViewWrap probe;
    _rowWidth = probe.view()->width();
    _rowHeight = probe.view()->height();
  }

  const ZlocEntry panel = ZconfigLocation::ZFriend2View().entry("scrollPanel");
  _listX = panel.x;
  _scroll = std::make_shared<Scroll>();
  _scroll->name = "friendList";
  _content = rt::makeContainer("friendRows");
  Zshow::setScrollPane(*_scroll, _content, panel.x, panel.y, _rowWidth, panel.height, Zshow::Paging::On);
  _scroll->setOnePateNum(PAGE_ROWS);
  _scroll->setPageLastCallBack([this] { _show(); });

  _view->setVisible(false);
  _frontUi->setVisible(false);
  _view->addChild(_scroll);
  _connections +=
      _btnAddFriend->on(rt::ev::MouseDown, [](rt::Event& e) { ZFriend2Controller::getInstance().clkAddFriendBtn(&e); });
}

ZFriend2View::~ZFriend2View() = default;

void ZFriend2View::show() {
  _scroll->reset();
  // Rows are detached from the display and from their listeners before the map destroys them;
  // _order is emptied right after, as its pointers are then dead.
  for (auto& [puid, row] : _rows) {
    row->removeListener();
    row->view()->removeFromParent();
  }
  _rows.clear();
  _order.clear();

  _friendNum->setText(ZfriendModel::getInstance().getFriendNumDesc());

  Zshow::showStage(*_view);
  _frontUi->setVisible(true);
  Zconfig::gameStage()->addChild(_frontUi);

  _list = ZfriendModel::getInstance().getFriendArr();
  // The pager must be set to the new list before _show asks it for a batch.
  _pager.initZrefreshArr(_list);
  _show();
}

void ZFriend2View::_show() {
  // The count of rows already made gives the next row's place, so batches join up: after a first
  // batch of nine rows of height 60, the tenth stands at y 540.
  for (const auto& model : _pager.getNowArr()) {
    auto row = std::make_unique<ZfriendOneViewWrap>();
    row->initZfriendOneViewWrap(model->getPuid());
    // The list view stands at the panel's x already; the rows keep the panel's x inside it, as the layout has it.
    row->view()->setPos(_listX, double(_order.size()) * _rowHeight);
    _content->addChild(row->view());
    // The pointer is taken before the move below empties the local owner; the row itself stays
    // where it is in memory.
    _order.push_back(row.get());
    _rows[model->getPuid()] = std::move(row);
  }
  _scroll->update();
}

void ZFriend2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

void ZFriend2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZFriend2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

// Finds only rows made so far: a friend further down than the player has paged gives null.
ZfriendOneViewWrap* ZFriend2View::row(uint32_t puid) const {
  const auto it = _rows.find(puid);
  return it == _rows.end() ? nullptr : it->second.get();
}

// The row keeps its place in the list, so the rows below do not shift; the next show builds the
// list anew.
void ZFriend2View::deleteOneView(uint32_t puid) {
  if (auto* r = row(puid)) {
    r->view()->setAlpha(0.5);
    r->removeListener();
  }
}
