/*
 * Builds the rows of all three tabs once and afterwards shows one scroll pane at a time. The
 * constructor fills the tabs, wraps them in panes, connects the buttons to the controller and asks
 * the server for the counts, which the rows then follow through the goods model. The tab methods
 * meet in _showTab, and show ends on the packages tab whichever one was open before.
 */
#include "ZMall2/ZMall2View.h"

#include "ZMainUi2/ZMainUi2View.h"
#include "ZMainUi2/ZframeScreen.h"
#include "ZMall2/ZMall2Controller.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "data/ZgoodPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZMall2View& ZMall2View::getInstance() {
  return rt::World::single<ZMall2View>([] { return new ZMall2View(); });
}

ZMall2View::ZMall2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  // _frontUi already shares ownership at this point, so the layer survives leaving its parent.
  _frontUi->removeFromParent();
  _banner = &rt::child<rt::DisplayObject>(root, "banner");
  _view->setVisible(false);
  _frontUi->setVisible(false);

  // The order is fixed: _tab and the button listeners below pick packages, eggs and items by the
  // indexes 0, 1 and 2.
  _tabs = {{
      {.goodType = Zconfig::goodType.pkg, .buttonName = "btnMallPkg", .label = ZconfigLang::MALL_PKG_BTN_TXT},
      {.goodType = Zconfig::goodType.egg, .buttonName = "btnMallEgg", .label = ZconfigLang::MALL_EGG_BTN_TXT},
      {.goodType = Zconfig::goodType.item, .buttonName = "btnMallItem", .label = ZconfigLang::MALL_ITM_BTN_TXT},
  }};

  const ZlocTable loc = ZconfigLocation::ZMALL();
  double rowWidth = 0;
  for (Tab& tab : _tabs) {
    tab.button = &rt::child<rt::Clip>(root, tab.buttonName);
    tab.content = std::make_shared<rt::Container>();
    double y = 0;
    for (const auto& good : ZgoodPrototype::getGoodPrototypeList(tab.goodType)) {
      auto row = std::make_unique<ZMall2One>(_confirm);
      row->setGood(good);
      row->view()->setY(y);
      // Each tab stacks its rows from 0 by their own heights: three rows 120 high sit at 0, 120
      // and 240. The width of the last row made serves all three panes.
      y += row->view()->height();
      rowWidth = row->view()->width();
      tab.content->addChild(row->view());
      tab.rows.push_back(std::move(row));
    }
  }
  if (rowWidth == 0) rowWidth = ZMall2One(_confirm).view()->width();
  // Panes need a second loop because rowWidth is known only once every tab is filled; the packages
  // tab may be empty while the items tab has rows.
  for (Tab& tab : _tabs) {
    tab.pane = std::make_shared<ZslipPane>();
    tab.pane->name = std::string("mallPane_") + tab.buttonName;
    (void)Zcommon::setSlip(*tab.pane, Zconfig::SCROLL_TYPE.ver, (_view->width() - rowWidth) / 2,
                           loc.entry("mallScroll").y, rowWidth, loc.entry("mallScroll").height);
    tab.pane->setSource(tab.content);
    _view->addChild(tab.pane);
  }
  // Adding a child again moves it to the end of the display list, so the banner is drawn over the
  // panes just added. _showTab repeats this after each change of tab.
  _view->addChild(rt::childPtr<rt::DisplayObject>(root, "banner"));

  ZMall2Controller& ctl = ZMall2Controller::getInstance();
  _connections += rt::child<rt::DisplayObject>(root, "btnPayForMoney").on(rt::ev::MouseDown, [&ctl](rt::Event& e) {
    ctl.clkPayForMoneyBtn(&e);
  });
  _connections += _tabs[0].button->on(rt::ev::MouseDown, [&ctl](rt::Event& e) { ctl.clkPkgBtn(&e); });
  _connections += _tabs[1].button->on(rt::ev::MouseDown, [&ctl](rt::Event& e) { ctl.clkEggBtn(&e); });
  _connections += _tabs[2].button->on(rt::ev::MouseDown, [&ctl](rt::Event& e) { ctl.clkItemBtn(&e); });

  // The owned counts feed the use-or-buy popups long before the mall is opened; this is the only time the
  // client asks for them.
  Zsock::getSock().send(ZsrvCode::MALL_GET_GOOD_NUM);

  for (Tab& tab : _tabs) tab.button->gotoAndStop(TAB_FRAME_NORMAL);
  _setLabels();
}

ZMall2View::~ZMall2View() = default;

const ZMall2View::Tab& ZMall2View::_tab(int goodType) const {
  if (goodType == Zconfig::goodType.egg) return _tabs[1];
  if (goodType == Zconfig::goodType.item) return _tabs[2];
  return _tabs[0];
}

const std::vector<std::unique_ptr<ZMall2One>>& ZMall2View::rows(int goodType) const { return _tab(goodType).rows; }
ZslipPane& ZMall2View::pane(int goodType) const { return *_tab(goodType).pane; }
rt::Clip& ZMall2View::tabButton(int goodType) const { return *_tab(goodType).button; }

// Each frame of a tab button has a label of its own, so every label is written again after a change of frame.
void ZMall2View::_setLabels() {
  for (Tab& tab : _tabs) {
    // Each child is searched separately because one search from the button would return a single
    // label. A child without a text field of that name gives null and is skipped.
    for (const auto& frame : tab.button->children()) {
      if (auto* label = dynamic_cast<rt::TextField*>(rt::findByName(*frame, "btnTxt"))) {
        label->setText(tab.label);
        label->mouseEnabled = false;
      }
    }
  }
}

void ZMall2View::_showTab(int goodType) {
  const Tab& chosen = _tab(goodType);
  // All tabs are reset before one is chosen, so the previous tab needn't be remembered and
  // choosing the current tab again does no harm.
  for (Tab& tab : _tabs) {
    tab.button->gotoAndStop(TAB_FRAME_NORMAL);
    tab.pane->setVisible(false);
  }
  chosen.button->gotoAndStop(TAB_FRAME_CHOSEN);
  chosen.pane->setVisible(true);
  _setLabels();
  _view->addChild(rt::childPtr<rt::DisplayObject>(*_view, "banner"));
}

void ZMall2View::showPkg() { _showTab(Zconfig::goodType.pkg); }
void ZMall2View::showEgg() { _showTab(Zconfig::goodType.egg); }
void ZMall2View::showItem() { _showTab(Zconfig::goodType.item); }

void ZMall2View::show() {
  ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Show);
  showPkg();
}

void ZMall2View::hide() {
  // The front layer is no child of _view, so hiding the screen alone would leave it visible.
  _view->setVisible(false);
  _frontUi->setVisible(false);
}

// The front layer is passed along for the same reason: it wouldn't move with _view.
void ZMall2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZMall2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }
