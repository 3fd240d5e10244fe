#include "ZloginHeroSel/ZloginHeroSelView.h"

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZoneHeroModel.h"
#include "ZNickSet/ZNickSet.h"
#include "ZinitLoading.h"
#include "ZloginHeroSel/ZloginHeroSelOneWrap.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZloginHeroSelView& ZloginHeroSelView::getInstance() {
  return rt::World::single<ZloginHeroSelView>([] { return new ZloginHeroSelView(); });
}

ZloginHeroSelView::~ZloginHeroSelView() = default;

ZloginHeroSelView::ZloginHeroSelView()
    : _view(ZArtwork::build(SYMBOL)),
      _tileLayer(rt::makeContainer("heroTiles")),
      _face(std::make_unique<ZcardInfoWrap>()),
      _confirmBtn(ZArtwork::build(CONFIRM_SYMBOL)) {
  const ZlocTable place = ZconfigLocation::ZloginHeroSelView();
  _view->addChild(_tileLayer);

  auto& face = *_face->view();
  face.setScaleX(FACE_SCALE);
  face.setScaleY(FACE_SCALE);
  face.setPos(place.number("_selHeroViewX"), place.number("_selHeroViewY"));
  // The choice shows the hero alone: no side text and no equipment boxes.
  rt::child<rt::DisplayObject>(face, "sidebar").setVisible(false);
  rt::child<rt::DisplayObject>(face, "sidebarBoxes").setVisible(false);
  face.setVisible(false);
  _view->addChild(_face->view());

  _confirmBtn->setPos((_view->width() - _confirmBtn->width()) / 2, place.number("_comfirmBtnY"));
  _view->addChild(_confirmBtn);
  _connections += _confirmBtn->on(rt::ev::Click, [this](rt::Event&) { _clkConfirm(); });

  _view->setVisible(false);
}

void ZloginHeroSelView::show(const std::vector<std::string>& fields) {
  const ZlocTable place = ZconfigLocation::ZloginHeroSelView();
  const double startX = place.number("startX"), startY = place.number("startY");
  const double rowGap = place.number("showCardAddY");

  _tileLayer->removeAllChildren();
  _tiles.clear();
  selHeroId = 0;
  // The first field is the result; each one after it offers a hero.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const int hid = zfield::toNumber<int>(fields[i]);
    if (hid <= 0) continue;
    auto tile = std::make_unique<ZloginHeroSelOneWrap>(hid);
    const int n = static_cast<int>(_tiles.size());
    auto& view = *tile->view();
    // The second row takes every tile from the sixth on.
    const int column = n < TILES_PER_ROW ? n : n - TILES_PER_ROW;
    view.setPos(startX + column * view.width(), n < TILES_PER_ROW ? startY : startY + rowGap);
    _tileLayer->addChild(tile->view());
    _tiles.push_back(std::move(tile));
  }

  if (_tiles.empty()) {
    // Nothing to choose: no card, and the confirm button takes no taps.
    _face->view()->setVisible(false);
    Zcommon::setSimBtnDisable(*_confirmBtn);
  } else {
    Zcommon::setSimBtnEnable(*_confirmBtn);
    changeSelectHero(_tiles.front()->hid());
  }

  // A new offer starts the choice over, also when it comes back after a lost connection.
  ZNickSet::getInstance().hide();
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
  ZProcessing::getInstance().hide();
}

void ZloginHeroSelView::changeSelectHero(int hid) {
  for (const auto& tile : _tiles) tile->view()->setAlpha(tile->hid() == hid ? 1.0 : UNCHOSEN_ALPHA);
  auto hero = std::make_shared<ZoneHeroModel>();
  (void)hero->initPrototypeHeroModel(hid);
  _face->initZcardInfoWrap(hero);
  selHeroId = hid;
}

void ZloginHeroSelView::_clkConfirm() {
  // Without an offered hero there is nothing to confirm (the greyed button takes no taps either).
  if (selHeroId <= 0 || !_confirmBtn->mouseEnabled) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  hide();
  ZNickSet::getInstance().show();
}

void ZloginHeroSelView::hide() { _view->setVisible(false); }
