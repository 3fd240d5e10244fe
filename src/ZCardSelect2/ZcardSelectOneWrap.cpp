/*
 * Fills an artwork row from a card and answers its two taps. The constructor just builds the
 * artwork and looks up its children; initZcardSelectOneWrap must run before the row shows a card
 * or reacts, and it can run again to give the row another card. Texts and marks are set at once,
 * while the picture arrives later through _onArrive.
 */
#include "ZCardSelect2/ZcardSelectOneWrap.h"

#include "ZCard2/ZcardLevelCap.h"
#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZcardView2.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZinitLoading.h"
#include "Ztrain2/ZtrainModel.h"
#include "Ztrain2/ZtrainView.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"

ZcardSelectOneWrap::ZcardSelectOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  _cardImg = rt::childPtr<rt::Container>(*_view, "cardImg");
  _btnName = &rt::child<rt::TextField>(*_view, "cardBtnName");
}

ZcardSelectOneWrap::~ZcardSelectOneWrap() { removeListerner(); }

rt::DisplayObject& ZcardSelectOneWrap::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

const std::string& ZcardSelectOneWrap::buttonLabel() const { return _btnName->text(); }

void ZcardSelectOneWrap::initZcardSelectOneWrap(std::shared_ptr<ZcardModelInterface> card) {
  _card = std::move(card);
  // A picture still on its way for the card this row held before is cancelled.
  _pictureLoad.clear();
  if (!_card) return;
  const auto& c = *_card;
  rt::child<rt::TextField>(*_view, "cardName").setText(c.getName());
  Zshow::showStar(part("star1"), part("star2"), part("star3"), part("star4"), part("star5"), c.getStarLv());
  _btnName->setText(zcard::isTurnable(c) ? TURN_LABEL : TRAIN_LABEL);
  rt::child<rt::TextField>(*_view, "cardLevel").setText(c.getLevelShow());
  const bool hero = c.getType() == Zconfig::CARD_TYPE_HERO;
  // The two marks exclude each other: a hero can show just the first, another card just the
  // second. Both are written on each fill, so a refilled row keeps no mark of its former card.
  part("inTroop").setVisible(hero && ZTroop2Hero::isOnTroop(uint32_t(c.getId())));
  part("inUse").setVisible(!hero && ZTroop2Hero::isItemUsed(uint32_t(c.getId())));

  // The former taps go before new ones are added; otherwise a refilled row would answer one click
  // twice.
  _taps.clear();
  _taps += _cardImg->on(rt::ev::Click, [this](rt::Event&) { _onPictureTap(); });
  _taps += part("trainBtn").on(rt::ev::Click, [this](rt::Event&) { _onButtonTap(); });

  // A former card's picture stays up until this load arrives, because _onArrive is what takes it
  // down.
  _pictureLoad += Zcommon::url2bitmap(c.getSmallCardImgUrl(),
                                      [this](const rt::Picture& picture, const std::string&) { _onArrive(picture); });
}

void ZcardSelectOneWrap::_onArrive(const rt::Picture& picture) {
  if (_picture) _picture->removeFromParent();
  const auto spot = ZconfigLocation::ZcardSelectNew2View().entry("cardImgLoader");
  _picture = std::make_shared<rt::Bitmap>(picture);
  _picture->setPos(spot.x, spot.y);
  // The layout's box sets the size, so pictures of different native sizes fill the same place.
  _picture->setWidth(spot.width);
  _picture->setHeight(spot.height);
  _cardImg->addChild(_picture);
}

void ZcardSelectOneWrap::_onPictureTap() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  const auto card = _card;
  ZcardView2::getInstance().showCard(card, Zconfig::CARD_MY_CARD_SHOW);
}

void ZcardSelectOneWrap::_onButtonTap() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // Opening the training screen may rebuild this list later; the card is kept apart from the row.
  const auto card = _card;
  // The label is read back instead of asking the card again, so the tap does what the player sees
  // even if the card has changed since the row was filled.
  const bool train = buttonLabel() == TRAIN_LABEL;
  auto& screen = ZtrainView::getInstance();
  // Set ahead of the branch because the rebirth path returns from here before the screen is
  // opened.
  screen.setBackScene(Zconfig::TRAIN_BACK_TYPE_MY_CARD);
  if (train) {
    screen.showRemvoeSelOffer(card);
    return;
  }
  // The server says what the rebirth needs; its answer opens the training screen for the kept card.
  ZtrainModel::getInstance().turnCardModelInterface = card;
  // Sent after the card is stored, so the answer finds it in place.
  Zsock::getSock().send(ZsrvCode::TRAIN_ENTER_TURN, {std::to_string(card->getId())});
}

// A picture still loading is left alone; this ends the taps and nothing else.
void ZcardSelectOneWrap::removeListerner() { _taps.clear(); }
