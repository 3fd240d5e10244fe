/*
 * Lays out the plunder screen with two scroll panes, one for opponents and one for nemeses, and
 * passes its taps to the controller. The controller refills a pane in steps: it empties the
 * content container, adds the rows, adds the refresh button on the opponent tab, and hands the
 * container to the pane again. Tabs are switched by a hide call for one and a show call for the
 * other, and only the show calls change the look of the tab buttons.
 */
#include "ZReaveItem2/ZReaveItem2View.h"

#include "ZMainUi2/ZframeScreen.h"
#include "ZReaveItem2/ZReaveItem2Controller.h"
#include "ZReaveItem2/ZReaveItem2One.h"
#include "common/ZArtwork.h"
#include "common/ZInput.h"
#include "common/Zcommon.h"
#include "common/ZslipPane.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZReaveItem2View& ZReaveItem2View::getInstance() {
  return rt::World::single<ZReaveItem2View>([] { return new ZReaveItem2View(); });
}

ZReaveItem2View::ZReaveItem2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  _heroNum = &rt::child<rt::TextField>(root, "heroNum");
  _apTxt = &rt::child<rt::TextField>(root, "apTxt");
  _dpTxt = &rt::child<rt::TextField>(root, "dpTxt");
  for (rt::TextField* f : {_heroNum, _apTxt, _dpTxt}) f->mouseEnabled = false;
  _btnReaveItem = &rt::child<rt::Clip>(root, "btnReaveItem");
  _btnEnemy = &rt::child<rt::Clip>(root, "btnEnemy");
  searchBar.view = rt::childPtr<rt::Container>(root, "searchBar");
  searchBar.searchTxt = rt::childPtr<rt::TextField>(*searchBar.view, "searchTxt");
  searchBar.btnSearch = rt::childPtr<rt::DisplayObject>(*searchBar.view, "btnSearch");
  // The refresh button stands in the list content, below the last row.
  btnRefresh = rt::childPtr<rt::DisplayObject>(root, "btnRefresh");
  // The button is held by btnRefresh itself, so it outlives both this move and the later clearing
  // of the list content.
  btnRefresh->removeFromParent();
  reaveItemSprite->addChild(btnRefresh);
  _view->setVisible(false);

  const ZlocTable loc = ZconfigLocation::ZREAVE_ITEM();
  // The pane is passed by reference, so the lambda fills the member itself. The key names the
  // location entry that holds the pane's place and size.
  auto pane = [&](std::shared_ptr<ZslipPane>& p, const char* key, const std::shared_ptr<rt::Container>& content) {
    const auto& r = loc.entry(key);
    p = std::make_shared<ZslipPane>();
    Zcommon::setSlip(*p, Zconfig::SCROLL_TYPE.ver, r.x, r.y, r.width, r.height);
    p->setSource(content);
    _view->addChild(p);
  };
  pane(_reaveItemScrollPanel, "reaveItemScrollPanel", reaveItemSprite);
  pane(_enemyScrollPanel, "enemyScrollPanel", enemySprite);

  // The handlers capture the controller by reference, so it must outlive these connections.
  auto& controller = ZReaveItem2Controller::getInstance();
  _connections += btnRefresh->on(rt::ev::MouseDown, [&controller](rt::Event& e) { controller.clkBtnRefresh(&e); });
  _connections +=
      searchBar.btnSearch->on(rt::ev::MouseDown, [&controller](rt::Event& e) { controller.clkBtnSearch(&e); });
  ZInput::setDefaultMsg(*searchBar.searchTxt, ZconfigLang::ZSEARCH_TXT_TIPS,
                        rt::Color(ZconfigGame::SEARCH_TXT_DEFAULT_MSG_COLOR));

  _tabLook(*_btnReaveItem, true, ZconfigLang::REAVE_ITEM_LIST_BTN_TXT);
  _tabLook(*_btnEnemy, false, ZconfigLang::REAVE_ITEM_ENEMY_BTN_TXT);
  _connections += _btnEnemy->on(rt::ev::MouseDown, [&controller](rt::Event& e) { controller.clkEnemyBtn(&e); });
  _connections += _btnReaveItem->on(rt::ev::MouseDown, [&controller](rt::Event& e) { controller.clkReaveItemBtn(&e); });
  // Only the nemesis pane needs hiding: the opponent pane, search bar and refresh button stay
  // visible, which matches the tab looks set above.
  hideEnemyUi();

  // Both lists are asked for as soon as the screen exists, so both are filled by the time the player first
  // opens it.
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_LIST);
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_ENEMY_LIST);
}

ZReaveItem2View::~ZReaveItem2View() = default;

// The jump comes first, because the label is written into the look of the frame then current.
// Frames count from 1 and children from 0, so frame 2 uses child 1. A look without a text field
// named btnTxt keeps its appearance and gets no label.
void ZReaveItem2View::_tabLook(rt::Clip& tab, bool chosen, const char* label) {
  tab.gotoAndStop(std::string(chosen ? TAB_CHOSEN : TAB_NORMAL));
  if (auto* look = tab.getChildAt(tab.currentFrame() - 1))
    if (auto* txt = dynamic_cast<rt::TextField*>(rt::findByName(*look, "btnTxt"))) txt->setText(label);
}

void ZReaveItem2View::show() { ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Show); }

void ZReaveItem2View::hide() { ZframeScreen::hide(*_view, *_frontUi); }

// The front layer is passed along because it is no child of the screen and would not move with it.
void ZReaveItem2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZReaveItem2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZReaveItem2View::setAp(const std::string& text) { _apTxt->setText(text); }
void ZReaveItem2View::setDp(const std::string& text) { _dpTxt->setText(text); }
void ZReaveItem2View::setHeroNum(const std::string& text) { _heroNum->setText(text); }

// Centres the row across the pane: a row 560 wide in a pane of 600 stands at x = 20. The
// controller has set its y before.
void ZReaveItem2View::addToReaveItemSprite(const std::shared_ptr<ZReaveItem2One>& row) {
  row->setX((_reaveItemScrollPanel->paneWidth() - row->width()) / 2);
  reaveItemSprite->addChild(row);
}

void ZReaveItem2View::addToEnemySprite(const std::shared_ptr<ZReaveItem2One>& row) {
  row->setX((_enemyScrollPanel->paneWidth() - row->width()) / 2);
  enemySprite->addChild(row);
}

// Sets only the x. handleList has already placed the button below the last row, and it must be
// added again after each clearing of the content.
void ZReaveItem2View::addFreshBtn() {
  btnRefresh->setX((_reaveItemScrollPanel->paneWidth() - btnRefresh->width()) / 2);
  reaveItemSprite->addChild(btnRefresh);
}

// The container is the same object as before; it is handed over again as the last step of a
// refill, when its rows are in place.
void ZReaveItem2View::refreshReaveItemSprite() { _reaveItemScrollPanel->setSource(reaveItemSprite); }

void ZReaveItem2View::refreshEnemySprite() { _enemyScrollPanel->setSource(enemySprite); }

// Leaves the tab looks alone, so a call of showEnemyUi has to follow to mark the other tab as
// chosen.
void ZReaveItem2View::hideReaveItemUi() {
  searchBar.view->setVisible(false);
  btnRefresh->setVisible(false);
  _reaveItemScrollPanel->setVisible(false);
}

// Does not hide the nemesis pane: without hideEnemyUi before it, both lists would be visible at
// once.
void ZReaveItem2View::showReaveItemUi() {
  _tabLook(*_btnReaveItem, true, ZconfigLang::REAVE_ITEM_LIST_BTN_TXT);
  _tabLook(*_btnEnemy, false, ZconfigLang::REAVE_ITEM_ENEMY_BTN_TXT);
  searchBar.view->setVisible(true);
  btnRefresh->setVisible(true);
  _reaveItemScrollPanel->setVisible(true);
}

void ZReaveItem2View::hideEnemyUi() { _enemyScrollPanel->setVisible(false); }

// The search bar and refresh button belong to the opponent tab and are not touched here, so
// hideReaveItemUi has to run as well.
void ZReaveItem2View::showEnemyUi() {
  _tabLook(*_btnReaveItem, false, ZconfigLang::REAVE_ITEM_LIST_BTN_TXT);
  _tabLook(*_btnEnemy, true, ZconfigLang::REAVE_ITEM_ENEMY_BTN_TXT);
  _enemyScrollPanel->setVisible(true);
}
