/*
 * Fills a catalogue tile in two steps. initZcardOneWrap stores the id, table type and opened flag,
 * builds the matching model for the name and picture address, and starts the load; _onArrive later
 * puts the picture over the frame, which is child 0 of the box. A tap uses the stored id and type
 * to open the matching detail view, so it works before the picture arrives.
 */
#include "common/ZcardOneWrap.h"

#include "ZCard2/ZcardController.h"
#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "Zitem2/ZitemOne.h"
#include "ZresSkill/ZresSkillModelOne.h"
#include "ZresSkill/ZresSkillView.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

ZcardOneWrap::ZcardOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  _box = rt::childPtr<rt::Container>(*_view, "box");
  _cardName = &rt::child<rt::TextField>(*_view, "cardName");
}

// The view is shared and can outlive the tile, while the listener captures this, so it must be cut
// here.
ZcardOneWrap::~ZcardOneWrap() { _tap.disconnect(); }

void ZcardOneWrap::initZcardOneWrap(int prototypeId, int tableType, int isOpen) {
  _isOpen = isOpen;
  // The old picture goes at once, so it does not stand above the new name during the load.
  if (_box->numChildren() > 1) (void)_box->removeChildAt(1);
  _prototypeId = prototypeId;
  _cardType = tableType;
  _cardName->mouseEnabled = false;
  // A refilled tile keeps its one listener; after removeListener the next fill connects it again.
  if (!_tap.connected()) _tap = _view->on(rt::ev::Click, [this](rt::Event&) { _onTap(); });

  // Both models are cleared because a leftover _card would replace a skill's name and address
  // further down.
  _card.reset();
  _resSkill.reset();
  std::string name;
  std::string url;
  switch (tableType) {
    case Zconfig::CARD_TABLE_TYPE_HERO: {
      auto hero = std::make_shared<ZoneHeroModel>();
      (void)hero->initPrototypeHeroModel(prototypeId);
      _card = hero;
      break;
    }
    case Zconfig::CARD_TABLE_TYPE_ITEM: {
      auto item = std::make_shared<ZitemOne>();
      item->initItemPrototype(prototypeId);
      _card = item;
      break;
    }
    case Zconfig::CARD_TABLE_TYPE_RES_SKLL:
      _resSkill = std::make_shared<ZresSkillModelOne>();
      _resSkill->initTurnZresSkillModelOne(prototypeId);
      name = _resSkill->getTitleName();
      url = _resSkill->getImgSmallCardUrl();
      break;
    // An unknown table type leaves the name and address empty, so nothing is loaded.
    default: break;
  }
  if (_card) {
    name = _card->getName();
    url = _card->getSmallCardImgUrl();
  }
  _cardName->setText(name);
  _url = url;
  // A picture still on its way for the card shown before is cancelled, as is this one when the tile goes.
  _pictureLoad.clear();
  _pictureLoad +=
      Zcommon::url2bitmap(url, [this](const rt::Picture& picture, const std::string&) { _onArrive(picture); });
}

void ZcardOneWrap::_onArrive(const rt::Picture& picture) {
  // Dropping the pictures releases their pixels at once; the drawn frame stays.
  while (_box->numChildren() > 1) (void)_box->removeChildAt(_box->numChildren() - 1);
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  bitmap->setAlpha(_isOpen == 1 ? 1.0 : UNOPENED_ALPHA);
  _box->addChild(bitmap);
  // The size is set before centring, which measures the bitmap.
  if (_card && _card->getType() == Zconfig::CARD_TYPE_SKY_BOOK) {
    bitmap->setWidth(BOOK_WIDTH);
    bitmap->setHeight(BOOK_HEIGHT);
  }
  Zcommon::setCompCenter(*bitmap, *_box);
}

void ZcardOneWrap::_onTap() {
  switch (_cardType) {
    case Zconfig::CARD_TABLE_TYPE_HERO: ZcardController::getInstance().showHeroPrototypeCard(_prototypeId); break;
    case Zconfig::CARD_TABLE_TYPE_ITEM: {
      // The detail view gets an item of its own, not the tile's _card.
      auto item = std::make_shared<ZitemOne>();
      item->initItemPrototype(_prototypeId);
      ZcardView2::getInstance().showCard(item, Zconfig::CARD_LIST_ITEM_SHOW);
      break;
    }
    case Zconfig::CARD_TABLE_TYPE_RES_SKLL: ZresSkillView::getInstance().showZresSkillView(_prototypeId); break;
    default: break;
  }
}

void ZcardOneWrap::removeListener() { _tap.disconnect(); }
