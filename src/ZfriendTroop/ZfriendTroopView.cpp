/*
 * Builds the popup once and refills it on each change event of the troop model. The constructor
 * wires the card face, the strip and the listeners; show() rebuilds the small cards from the
 * model's seats and ends in showHeroCard(), which a click on a small card also calls. The selected
 * index lives in the model alone, so the face, the highlighted card and the equipment all follow
 * it. Equipment pictures arrive later through callbacks, which are dropped as soon as another hero
 * is shown.
 */
#include "ZfriendTroop/ZfriendTroopView.h"

#include <algorithm>
#include <string>

#include "ZFriend2/ZfriendComView.h"
#include "ZfriendTroop/ZfriendTroopHeroSeat.h"
#include "ZfriendTroop/ZfriendTroopModel.h"
#include "ZfriendTroop/ZfriendTroopSmallCardWrap.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"
#include "scroll/Scroll.h"

namespace {
// The order is that of the ids and fields arrays in _showEquipment, where one index k serves all
// three.
constexpr const char* kBoxes[] = {"btnWeapon", "btnArmor", "btnJewelry", "btnBook"};
}  // namespace

ZfriendTroopView& ZfriendTroopView::getInstance() {
  return rt::World::single<ZfriendTroopView>([] { return new ZfriendTroopView(); });
}

ZfriendTroopView::ZfriendTroopView() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  _apDesc = &rt::child<rt::TextField>(root, "apDesc");
  _defendDesc = &rt::child<rt::TextField>(root, "defendDesc");
  _apDesc->mouseEnabled = false;
  _defendDesc->mouseEnabled = false;

  // The card face shows its equipment boxes, read only, in place of its side text.
  const auto& face = _cardInfo.view();
  // Centred across the popup: a face 400 wide on a popup 640 wide starts at x 120.
  face->setPos((_view->width() - face->width()) / 2, CARD_INFO_Y);
  _view->addChild(face);
  rt::child<rt::DisplayObject>(*face, "sidebar").setVisible(false);
  rt::child<rt::DisplayObject>(*face, "sidebarBoxes").setVisible(true);
  for (std::size_t k = 0; k < _boxes.size(); ++k) {
    auto& box = rt::child<rt::Container>(*face, kBoxes[k]);
    box.mouseEnabled = false;
    box.mouseChildren = false;
    _boxes[k] = &box;
  }
  _cardInfo.removeSidebarBoxEvent();

  // Three small cards show at a time; the others are reached by dragging the strip.
  _scroll = std::make_shared<Scroll>();
  _scroll->name = "friendTroopStrip";
  _content = rt::makeContainer("friendTroopCards");
  // Built only to measure a card, and never added to the strip; it goes when the constructor ends.
  const ZfriendTroopSmallCardWrap probe;
  const double cardW = probe.view()->width();
  const double cardH = probe.view()->height();
  // The window is three cards and the extra room wide: cards 80 wide give 3 * 80 + 25 = 265.
  Zshow::setScrollPane(*_scroll, _content, STRIP_X, STRIP_Y, STRIP_CARDS * cardW + STRIP_EXTRA_WIDTH, cardH);
  _view->addChild(_scroll);

  // Connected here, so an answer opens the popup only if this object was made before the answer
  // arrived.
  _connections += ZfriendTroopModel::getInstance().on(rt::ev::Change, [this](rt::Event&) {
    ZfriendComView::getInstance().hide();
    show();
  });
  _connections += rt::child<rt::DisplayObject>(root, "closeBtn").on(rt::ev::MouseDown, [this](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    hide();
  });
  _view->setVisible(false);
}

ZfriendTroopView::~ZfriendTroopView() = default;

void ZfriendTroopView::show() {
  // The scroll is reset before the cards are replaced, so a strip dragged far along for a long
  // troop does not open out of place on a short one.
  _scroll->reset();
  _content->setX(0);
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
  auto& model = ZfriendTroopModel::getInstance();
  _apDesc->setText(model.getApDesc());
  _defendDesc->setText(model.getDefendDesc());

  // The old cards leave the strip and lose their listeners before the list lets go of them;
  // otherwise they would stay on display under the new ones.
  for (auto& card : _cards) {
    card->removeListener();
    card->view()->removeFromParent();
  }
  _cards.clear();
  const auto& seats = model.seats();
  for (std::size_t i = 0; i < seats.size(); ++i) {
    auto card = std::make_shared<ZfriendTroopSmallCardWrap>();
    // The card's index is its seat's index, which is what makes _cards and the model's seats
    // interchangeable by position.
    card->initZfriendTroopSmallCardWrap(seats[i]->hid, int(i));
    card->view()->setX(double(i) * card->view()->width());
    _content->addChild(card->view());
    _cards.push_back(std::move(card));
  }
  // Runs once the cards are all in place, since the strip's content has a new width by then.
  _scroll->update();
  showHeroCard();
}

// Expects the model's index to be set already. It raises the opacity of the new card but does not
// dim the former one; a click does that first through changeNowSmallCardViewAlpha, while show()
// starts with fresh cards that are all dim.
void ZfriendTroopView::showHeroCard() {
  _cardInfo.clear();
  auto& model = ZfriendTroopModel::getInstance();
  const int index = model.nowShowHeroIndex;
  if (index >= 0 && std::size_t(index) < _cards.size()) _cards[std::size_t(index)]->view()->setAlpha(1);
  // An index outside the troop leaves the face cleared, and the boxes then show as empty too.
  if (auto seat = model.seatAt(index)) _cardInfo.initZcardInfoWrap(seat);
  _showEquipment();
}

void ZfriendTroopView::_showEquipment() {
  // Pictures still on their way for the hero shown before are cancelled.
  _pictureLoads.clear();
  // Each box goes back to its empty look first, because the loop below skips slots without an item
  // and would leave the former hero's look there.
  for (auto* box : _boxes) {
    rt::child<rt::DisplayObject>(*box, "bgNoItem").setVisible(true);
    rt::child<rt::DisplayObject>(*box, "bgItem").setVisible(false);
  }
  const auto seat = ZfriendTroopModel::getInstance().seatAt(ZfriendTroopModel::getInstance().nowShowHeroIndex);
  if (!seat) return;
  const int ids[] = {seat->apWeaponId, seat->defendWeaponId, seat->horseId, seat->skyBookId};
  int* fields[] = {&_cardInfo.weaponId, &_cardInfo.armorId, &_cardInfo.jewelryId, &_cardInfo.bookId};
  for (std::size_t k = 0; k < _boxes.size(); ++k) {
    // With ids 12, 0, 7, 0 only the weapon and mount boxes are filled.
    if (ids[k] <= 0) continue;
    *fields[k] = ids[k];
    rt::Container* box = _boxes[k];
    rt::child<rt::DisplayObject>(*box, "bgNoItem").setVisible(false);
    rt::child<rt::DisplayObject>(*box, "bgItem").setVisible(true);
    const auto* item = ZitemPrototype::getObj(ids[k]);
    // An id the item table lacks still shows the filled background, just without a picture.
    if (!item) continue;
    const std::string url = Zcommon::getResourceUrl("itemCardSmall", item->img);
    // The connection is kept in _pictureLoads because the callback holds a bare box pointer, which
    // must not be used once the view is gone.
    _pictureLoads += Zcommon::url2bitmap(url, [box](const rt::Picture& picture, const std::string&) {
      auto bm = std::make_shared<rt::Bitmap>(picture);
      bm->name = "itemImg";
      bm->mouseEnabled = false;
      const auto& frame = *box->getChildAt(0);
      const double bw = frame.width(), bh = frame.height();
      // A picture larger than the frame on either side takes the frame's exact size and sits at 0,
      // 0. A smaller one keeps its size: 60 by 80 in a frame of 100 by 100 lands at 20, 10.
      if (bm->width() > bw || bm->height() > bh) {
        bm->setWidth(bw);
        bm->setHeight(bh);
      }
      bm->setPos((bw - bm->width()) / 2, (bh - bm->height()) / 2);
      box->addChild(bm);
    });
  }
}

void ZfriendTroopView::changeNowSmallCardViewAlpha() {
  // The index is checked against the cards, not the seats, as the two differ while a new troop is
  // in the model and show() has not yet run.
  const int index = ZfriendTroopModel::getInstance().nowShowHeroIndex;
  if (index >= 0 && std::size_t(index) < _cards.size())
    _cards[std::size_t(index)]->view()->setAlpha(ZfriendTroopSmallCardWrap::UNSELECTED_ALPHA);
}

void ZfriendTroopView::hide() { _view->setVisible(false); }

void ZfriendTroopView::moveOut() { _place.moveOut(*_view); }

void ZfriendTroopView::moveIn() { _place.moveIn(*_view); }
