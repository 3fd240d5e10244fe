/*
 * Runs the add-friend screen: it lists the model's candidates in a scroll pane and sends the
 * search and refresh requests. Neither request touches the list itself; the rows change when
 * showNotHide next reads the model. Row objects are kept and refilled from one list to the next,
 * with _listed telling how many are in use. The front layer is a separate object on the root
 * container, so showing, hiding and moving must treat it along with the view.
 */
#include "ZFriend2/ZAddFriend2View.h"

#include "ZFriend2/ZAddFriend2Model.h"
#include "ZFriend2/ZFriend2Controller.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/clock.h"
#include "runtime/world.h"

ZAddFriend2View& ZAddFriend2View::getInstance() {
  return rt::World::single<ZAddFriend2View>([] { return new ZAddFriend2View(); });
}

ZAddFriend2View::ZAddFriend2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  // The shared pointer taken above keeps the layer alive once it has left its parent.
  _frontUi->removeFromParent();
  _searchText = &rt::child<rt::TextField>(root, "searchText");
  _searchBtn = &rt::child<rt::DisplayObject>(root, "searchBtn");
  _btnRefresh = rt::childPtr<rt::DisplayObject>(root, "btnRefresh");
  _btnBack = &rt::child<rt::DisplayObject>(root, "btnBack");

  _searchText->setTextKind(rt::TextKind::Input);
  _searchText->selectable = true;
  _view->setVisible(false);
  _frontUi->setVisible(false);
  {
    // A throwaway row is built just to measure it; the scroll pane and the row positions below
    // need its size.
    const ZaddFriend2ViewOne probe;
    _rowWidth = probe.view()->width();
    _rowHeight = probe.view()->height();
  }
  _btnRefresh->setX(0);

  const ZlocEntry panel = ZconfigLocation::ZFriend2View().entry("ZAddFriend2ViewScrollPanel");
  _scroll = std::make_shared<Scroll>();
  _scroll->name = "addFriendList";
  _content = rt::makeContainer("addFriendRows");
  Zshow::setScrollPane(*_scroll, _content, panel.x, panel.y, _rowWidth - 1, panel.height, Zshow::Paging::Off);
  _view->addChild(_scroll);

  _connections +=
      _btnBack->on(rt::ev::MouseDown, [](rt::Event& e) { ZFriend2Controller::getInstance().clkFriendBtn(&e); });
  _connections += _searchBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickSearchBtn(); });
  _connections += _btnRefresh->on(rt::ev::MouseDown, [this](rt::Event&) { _clickRefreshBtn(); });
}

// The pending timer's callback holds this view's pointer, so it is cut off before the view goes.
ZAddFriend2View::~ZAddFriend2View() { _rearm.disconnect(); }

void ZAddFriend2View::show() {
  _searchText->setText("");
  Zshow::showStage(*_view);
  _frontUi->setVisible(true);
  Zconfig::gameStage()->addChild(_frontUi);
  showNotHide();
}

void ZAddFriend2View::showNotHide() {
  // This takes the refresh button out too; it is added again below. Rows and button survive
  // because members own them.
  _content->removeAllChildren();
  _listed = 0;
  _scroll->reset();
  for (const auto& candidate : ZAddFriend2Model::getInstance().getAddFriendArr()) {
    // A row is made only when the list outgrows those at hand: after five candidates, a list of
    // three refills rows 0 to 2 and leaves the other two detached for later.
    if (_listed == _rows.size()) _rows.push_back(std::make_unique<ZaddFriend2ViewOne>());
    auto& row = *_rows[_listed];
    row.initZaddFriend2ViewOne(candidate->getPuid());
    row.view()->setY(double(_listed) * _rowHeight);
    _content->addChild(row.view());
    ++_listed;
  }
  // With four rows of height 80 the button stands at y 320; with no candidates it stands at the
  // top.
  _btnRefresh->setY(double(_listed) * _rowHeight);
  _content->addChild(_btnRefresh);
  _scroll->update();
}

void ZAddFriend2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

void ZAddFriend2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZAddFriend2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZAddFriend2View::_clickSearchBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(ZsrvCode::FRIEND_SEARCH_FRIEND, {Zsock::removeSeparators(_searchText->text())});
}

void ZAddFriend2View::_clickRefreshBtn() {
  // The flag itself blocks the second request; the disabled look set below goes with it.
  if (!_refreshArmed) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(ZsrvCode::FRIEND_GET_FRIEND_LIST);
  _refreshArmed = false;
  Zcommon::setSimBtnDisable(*_btnRefresh);
  _rearm.disconnect();
  _rearm = rt::scheduler().delay(REFRESH_REARM_MS, [this] { enableRefresh(); });
}

// The timer is dropped even when the button is already armed. Otherwise, with an answer after 1 s
// and a new tap at 2 s, the first tap's timer could fire at 3 s and arm the button only 1 s into
// the second request.
void ZAddFriend2View::enableRefresh() {
  _rearm.disconnect();
  if (_refreshArmed) return;
  _refreshArmed = true;
  Zcommon::setSimBtnEnable(*_btnRefresh);
}
