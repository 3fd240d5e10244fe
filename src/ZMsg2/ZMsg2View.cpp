/*
 * Builds the message screen once and refills it on each showing. show() takes a fresh list from
 * ZMsg2Model, hands it to the pager and appends the first batch through _show(), which is also the
 * scroll pane's last-page callback. A tab click stores the tab's type in the model and runs show()
 * again, so the model and not this class holds the current tab. _rows owns the row wrappers while
 * _content displays their views, so the two have to be emptied together.
 */
#include "ZMsg2/ZMsg2View.h"

#include "ZMsg2/ZMsg2Model.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

// Ties a message type to the names of its artwork children; the constructor and show() loop over
// this table to wire the buttons, set the titles and mark the current tab.
struct Tab {
  int type;
  const char* selBtn;
  const char* notSelBtn;
  const char* title;
  const char* titleText;
};

// The artwork spells the friend tab's second button so.
constexpr Tab TABS[] = {
    {Zconfig::MSG_ALL_SHOW_TYPE, "allMsgSelBtn", "allMsgNotSelBtn", "titleAll", ZconfigLang::MSG_TAB_TITLE_ALL},
    {Zconfig::MSG_BATTLE_SHOW_TYPE, "battleMsgSelBtn", "battleMsgNotSelBtn", "titleBattle",
     ZconfigLang::MSG_TAB_TITLE_BATTLE},
    {Zconfig::MSG_FRIEND_SHOW_TYPE, "friendMsgSelBtn", "frinedMsgNotSetBtn", "titleFriend",
     ZconfigLang::MSG_TAB_TITLE_FRIEND},
    {Zconfig::MSG_SYSTEM_SHOW_TYPE, "systemMsgSelBtn", "systemMsgNotSelBtn", "titleSystem",
     ZconfigLang::MSG_TAB_TITLE_SYSTEM},
};

}  // namespace

ZMsg2View& ZMsg2View::getInstance() {
  return rt::World::single<ZMsg2View>([] { return new ZMsg2View(); });
}

ZMsg2View::ZMsg2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();

  _pager.setRefreshOnceNum(REFRESH_NUM);
  {
    // A throwaway row is built only to measure the artwork. Both sizes are needed below to size
    // the scroll pane, and later by _show() to place the rows.
    const Zmsg2OneUiWrap probe;
    _rowWidth = probe.view()->width();
    _rowHeight = probe.view()->height();
  }

  for (const Tab& tab : TABS) {
    const int type = tab.type;
    // Both states of a tab button react, so a click on the tab that is already current rebuilds
    // the list too.
    for (const char* name : {tab.selBtn, tab.notSelBtn}) {
      _connections +=
          rt::child<rt::DisplayObject>(root, name).on(rt::ev::MouseDown, [this, type](rt::Event&) { _clickTab(type); });
    }
  }

  const ZlocTable loc = ZconfigLocation::ZMsg2View();
  _scroll = std::make_shared<Scroll>();
  _content = std::make_shared<rt::Container>();
  Zshow::setScrollPane(*_scroll, _content, loc.number("scrollX"), loc.number("scrollY"), _rowWidth + 1,
                       _rowHeight * PAGE_ROWS + 1, Zshow::Paging::On);
  _scroll->setOnePateNum(PAGE_ROWS);
  _scroll->setPageLastCallBack([this] { _show(); });

  _view->setVisible(false);
  _frontUi->setVisible(false);
  for (const Tab& tab : TABS) rt::child<rt::DisplayObject>(root, tab.selBtn).setVisible(false);
  _view->addChild(_scroll);
  for (const Tab& tab : TABS) rt::child<rt::TextField>(root, tab.title).setText(tab.titleText);
}

ZMsg2View::~ZMsg2View() = default;

void ZMsg2View::show() {
  // Clearing _rows destroys only the wrappers; the views are held by shared pointers, so each is
  // taken off its parent first.
  for (auto& row : _rows) {
    row->removeListener();
    row->view()->removeFromParent();
  }
  _rows.clear();
  _scroll->reset();

  _list = ZMsg2Model::getInstance().getMsg2OneModelArray();
  _pager.initZrefreshArr(_list);
  _show();

  const int current = ZMsg2Model::getInstance().getMsgShowType();
  // At most one selected button shows; a type that matches no tab leaves them all hidden.
  for (const Tab& tab : TABS) rt::child<rt::DisplayObject>(*_view, tab.selBtn).setVisible(tab.type == current);

  Zshow::showStage(*_view);
  _frontUi->setVisible(true);
  Zconfig::gameStage()->addChild(_frontUi);
}

void ZMsg2View::_show() {
  for (const auto& model : _pager.getNowArr()) {
    auto row = std::make_unique<Zmsg2OneUiWrap>();
    row->initZmsg2OneUiWrap(*model);
    // The count before the push is the new row's index, so a later batch continues below the
    // earlier ones: with 8 rows present, the next sits at 8 * _rowHeight.
    row->view()->setY(double(_rows.size()) * _rowHeight);
    _content->addChild(row->view());
    _rows.push_back(std::move(row));
  }
  _scroll->update();
}

// The rows stay built while the screen is hidden; the next show() drops them.
void ZMsg2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

// _frontUi was taken out of _view by the constructor, so it has to be named here to move along
// with the screen.
void ZMsg2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZMsg2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

// Finds only rows built so far: a message on a page not yet reached gives null. The pointer is
// good until the next show() clears _rows.
Zmsg2OneUiWrap* ZMsg2View::getMsgOneView(int msgId) const {
  for (const auto& row : _rows)
    if (row->getMsgId() == msgId) return row.get();
  return nullptr;
}

// show() reads the current tab back from the model, so the type has to be stored before it runs.
void ZMsg2View::_clickTab(int tab) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZMsg2Model::getInstance().setMsgShowType(tab);
  show();
}

void ZMsg2View::clickAllMsgBtn() { _clickTab(Zconfig::MSG_ALL_SHOW_TYPE); }
void ZMsg2View::_clickBattleBtn() { _clickTab(Zconfig::MSG_BATTLE_SHOW_TYPE); }
void ZMsg2View::_clickFriendBtn() { _clickTab(Zconfig::MSG_FRIEND_SHOW_TYPE); }
void ZMsg2View::_clickSystemBtn() { _clickTab(Zconfig::MSG_SYSTEM_SHOW_TYPE); }
