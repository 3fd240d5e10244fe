/*
 * Shows one row per gate of the gate table and passes the model's cool times to the rows. Rows are
 * built once in the constructor, so the gate table must be loaded by then; later calls only update
 * them. The model reaches the rows by two ways, the opening of the screen and a direct call with
 * fresh gates, and both go through changeZgateView().
 */
#include "Zgate2/ZgateView.h"

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZQuest2/ZQuest2View.h"
#include "Zgate2/ZoneGateUiWrap.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "data/ZgatePrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

ZgateView& ZgateView::getInstance() {
  return rt::World::single<ZgateView>([] { return new ZgateView(); });
}

ZgateView::ZgateView() : _view(ZArtwork::build(SYMBOL)) {
  const ZlocTable loc = ZconfigLocation::ZgateView();
  const auto& pane = loc.entry("ScrollPane");
  _list = std::make_shared<Scroll>();
  _content = std::make_shared<rt::Container>();
  Zshow::setScrollPane(*_list, _content, pane.x, pane.y, pane.width, pane.height);
  _view->addChild(_list);

  const double xnum = pane.get("xnum");
  const double ynum = pane.get("ynum");
  const double ynumadd = pane.get("ynumadd");
  int n = 0;
  for (const auto& [id, record] : ZgatePrototype::gatePrototypePool) {
    auto row = std::make_unique<ZoneGateUiWrap>();
    // Rows stand below one another by a fixed step: with ynum 10 and ynumadd 90 the third row, n =
    // 2, is at 190.
    row->initZoneGateUiWrap(id, xnum, ynum + n * ynumadd);
    _content->addChild(row->view());
    _rows.emplace(id, std::move(row));
    ++n;
  }
  // Waits until the rows are all in, so that the scroll works from their full height.
  _list->update();

  _connections += rt::child<rt::DisplayObject>(*_view, "backBtn").on(rt::ev::MouseDown, [](rt::Event& e) {
    ZHome2View::backToHomeUi(e);
  });
  _view->setVisible(false);
}

ZgateView::~ZgateView() = default;

void ZgateView::showZgateView(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  changeZgateView(ZgateModel::getInstance().getOpenGatePool());
  auto& frame = ZMainUi2View::getInstance();
  // Hiding comes before the view is made visible; done afterwards it could hide this screen as
  // well.
  frame.hideAll();
  const auto& stage = Zconfig::gameStage();
  stage->addChild(_view);
  // The frame is added after the gate list and so lies above it.
  stage->addChild(frame.view());
  _view->setVisible(true);
  frame.showNoticeBar();
  frame.showUserInfo();
}

void ZgateView::backZgateView(rt::Event* event) {
  // Returns to the gates only if the task screen was last used for gate tasks; otherwise nothing
  // happens.
  if (ZQuest2View::getInstance().tasKOrGate == Zconfig::TASK_GATE_TYPE) showZgateView(event);
}

void ZgateView::changeZgateView(const std::vector<ZgateModel::Gate>& openGates) {
  // Rows of gates not in the list stay as they are, and an id without a row is passed over.
  for (const auto& gate : openGates)
    if (auto* r = row(gate.gateId)) r->changeZoneGateUiWrap(gate.coolTime);
}

ZoneGateUiWrap* ZgateView::row(int gateId) const {
  const auto it = _rows.find(gateId);
  return it == _rows.end() ? nullptr : it->second.get();
}

void ZgateView::hide() { _view->setVisible(false); }

void ZgateView::moveOut() { _place.moveOut(*_view); }

void ZgateView::moveIn() { _place.moveIn(*_view); }
