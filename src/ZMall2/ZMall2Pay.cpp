/*
 * Builds a row for each entry of the order pool once, in the constructor, stacks them in a scroll
 * pane and afterwards just shows or hides the finished view. Closing the list opens the mall
 * screen again.
 */
#include "ZMall2/ZMall2Pay.h"

#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2View.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/ZorderPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZMall2Pay& ZMall2Pay::getInstance() {
  return rt::World::single<ZMall2Pay>([] { return new ZMall2Pay(); });
}

ZMall2Pay::ZMall2Pay() : _view(ZArtwork::build(SYMBOL)) {
  _view->setVisible(false);
  _connections +=
      rt::child<rt::DisplayObject>(*_view, "btnClose").on(rt::ev::Click, [this](rt::Event&) { _clkCloseBtn(); });

  _content = std::make_shared<rt::Container>();
  double rowWidth = 0;
  for (const auto& [id, option] : ZorderPrototype::pool) {
    auto row = std::make_unique<ZMall2PayOne>();
    row->setOrder(option);
    row->draw();
    // The row count before push_back gives the position: with rows 100 high, the third row is
    // placed while _rows holds two, at 200.
    row->view()->setY(double(_rows.size()) * row->view()->height());
    rowWidth = row->view()->width();
    _content->addChild(row->view());
    _rows.push_back(std::move(row));
  }
  // With an empty pool a throwaway row is measured, so the pane still gets a real width and is
  // centred: a 600 wide row in a 640 wide view starts at 20.
  if (rowWidth == 0) rowWidth = ZMall2PayOne().view()->width();

  _pane = std::make_shared<ZslipPane>();
  _pane->name = "mallPayPane";
  (void)Zcommon::setSlip(*_pane, Zconfig::SCROLL_TYPE.ver, (_view->width() - rowWidth) / 2, SCROLL_Y, rowWidth,
                         SCROLL_HEIGHT);
  _pane->setSource(_content);
  _view->addChild(_pane);
}

ZMall2Pay::~ZMall2Pay() = default;

void ZMall2Pay::show() {
  // Must come first: hideAll also reaches this list, so making the view visible before it would be
  // undone.
  ZMainUi2View::getInstance().hideAll();
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

void ZMall2Pay::hide() { _view->setVisible(false); }

void ZMall2Pay::moveOut() { _place.moveOut(*_view); }

void ZMall2Pay::moveIn() { _place.moveIn(*_view); }

void ZMall2Pay::_clkCloseBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZMall2View::getInstance().show();
  hide();
}
