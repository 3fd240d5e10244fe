/*
 * Takes the built artwork apart once, in the constructor: the front layer is detached and handed
 * to ZframeScreen beside the main view, and the refresh button moves into sprite, the content that
 * scrolls. Showing, hiding and moving act on both layers together. The controller fills the list
 * with addToSprite for each row, then addFreshBtn, then refreshSp.
 */
#include "ZReaveMaterial2/ZReaveMaterial2View.h"

#include "ZMainUi2/ZframeScreen.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "ZReaveMaterial2/ZReaveMaterial2One.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/ZslipPane.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZReaveMaterial2View& ZReaveMaterial2View::getInstance() {
  return rt::World::single<ZReaveMaterial2View>([] { return new ZReaveMaterial2View(); });
}

ZReaveMaterial2View::ZReaveMaterial2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  _materialName = &rt::child<rt::TextField>(root, "materialName");
  _materialName->mouseEnabled = false;
  btnRefresh = rt::childPtr<rt::DisplayObject>(root, "btnRefresh");
  btnRefresh->removeFromParent();
  sprite->addChild(btnRefresh);

  // The controller is fetched while this view is still being made, so its constructor must not ask
  // for the view in turn.
  auto& controller = ZReaveMaterial2Controller::getInstance();
  _connections += rt::child<rt::DisplayObject>(root, "btnBack").on(rt::ev::Click, [&controller](rt::Event& e) {
    controller.clkBackBtn(e);
  });
  _connections += btnRefresh->on(rt::ev::Click, [&controller](rt::Event& e) { controller.clkReaveMaterialBtn(e); });

  const auto& r = ZconfigLocation::ZreaveMaterial().entry("ZReaveMaterialUiScrollPane");
  _scrollPane = std::make_shared<ZslipPane>();
  Zcommon::setSlip(*_scrollPane, Zconfig::SCROLL_TYPE.ver, r.x, r.y, r.width, r.height);
  _scrollPane->setSource(sprite);
  _view->addChild(_scrollPane);
  // A first getInstance call may come from code that only fills the list, so the screen starts
  // hidden until show is called.
  hide();
}

ZReaveMaterial2View::~ZReaveMaterial2View() = default;

void ZReaveMaterial2View::show() {
  const auto* fragment = ZitemPrototype::getObj(ZItemMix::getInstance().lastClkMaterialId);
  _materialName->setText(fragment ? fragment->name : "");
  ZframeScreen::show(_view, _frontUi, ZframeScreen::InfoBar::Show);
}

void ZReaveMaterial2View::hide() { ZframeScreen::hide(*_view, *_frontUi); }

void ZReaveMaterial2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZReaveMaterial2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZReaveMaterial2View::refreshSp() { _scrollPane->setSource(sprite); }

void ZReaveMaterial2View::addToSprite(const std::shared_ptr<ZReaveMaterial2One>& row) {
  // Half the leftover width goes on each side: a row 500 wide in a pane 600 wide gets x 50, and
  // one wider than the pane gets a negative x.
  row->setX((_scrollPane->paneWidth() - row->width()) / 2);
  sprite->addChild(row);
}

void ZReaveMaterial2View::addFreshBtn() {
  btnRefresh->setX((_scrollPane->paneWidth() - btnRefresh->width()) / 2);
  sprite->addChild(btnRefresh);
}
