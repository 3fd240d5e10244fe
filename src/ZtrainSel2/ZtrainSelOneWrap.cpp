/*
 * Fills one card row, shows the control that its list needs and handles the taps on it. The three
 * init methods share _fill, which resets the row, and then set the tick frame or an up button; the
 * type they store decides what a tap on the frame does. The picture arrives later through a
 * callback. Ticks end up in the sacrifice list's figures or with the activity picker, while up
 * buttons send a seat change to the server.
 */
#include "ZtrainSel2/ZtrainSelOneWrap.h"

#include <string>

#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZcardView2.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZinitLoading.h"
#include "ZtrainSel2/ZtrainSelController.h"
#include "ZtrainSel2/ZtrainSelModel.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"

namespace {

// Shown when one more sacrifice would cost more than the silver at hand.
constexpr const char* ERR_SILVER_SHORT = "-20005";

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

}  // namespace

ZtrainSelOneWrap::ZtrainSelOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  _picture = &rt::child<rt::Container>(root, "trainCardImg");
  _hookFrame = &rt::child<rt::DisplayObject>(root, "trainHookFrame");
  _hook = &rt::child<rt::DisplayObject>(*_hookFrame, "trainHook");
  for (const char* name : {"cardName", "level"}) rt::child<rt::TextField>(root, name).mouseEnabled = false;
  // Both up buttons are wired once for the life of the row; initTroopSelWrap decides which of them
  // can be seen.
  _connections +=
      rt::child<rt::DisplayObject>(root, "heroUpBtn").on(rt::ev::Click, [this](rt::Event&) { _clkHeroUp(); });
  _connections +=
      rt::child<rt::DisplayObject>(root, "itemUpBtn").on(rt::ev::Click, [this](rt::Event&) { _clkItemUp(); });
}

// The view is shared and can outlive the row, while these handlers hold a bare this, so they must
// be cut before the row goes.
ZtrainSelOneWrap::~ZtrainSelOneWrap() {
  _hookListener.disconnect();
  _pictureListener.disconnect();
}

void ZtrainSelOneWrap::initZtrainSelOneWrap(const std::shared_ptr<ZcardModelInterface>& card) {
  type = TYPE_TRAIN;
  _fill(card);
  _hookFrame->setVisible(true);
  _listenToHook();
}

void ZtrainSelOneWrap::initActivitySelOneWrap(const std::shared_ptr<ZcardModelInterface>& card, Tick onTick) {
  type = TYPE_ACTIVITY;
  _onActivityTick = std::move(onTick);
  _fill(card);
  _hookFrame->setVisible(true);
  _listenToHook();
}

void ZtrainSelOneWrap::initTroopSelWrap(const std::shared_ptr<ZcardModelInterface>& card) {
  type = 0;
  _fill(card);
  _hookFrame->setVisible(false);
  if (!card) return;
  const bool hero = card->getType() == Zconfig::CARD_TYPE_HERO;
  // _fill has hidden both buttons, so exactly one shows here; without a card neither does.
  rt::child<rt::DisplayObject>(*_view, hero ? "heroUpBtn" : "itemUpBtn").setVisible(true);
}

void ZtrainSelOneWrap::_listenToHook() {
  // A row that is filled again must keep a single listener: with two, one tap would flip the tick
  // twice and leave it as it was.
  _hookListener.disconnect();
  _hookListener = _hookFrame->on(rt::ev::Click, [this](rt::Event&) { _clkHook(); });
}

void ZtrainSelOneWrap::removeListener() { _hookListener.disconnect(); }

// The visibility of the tick is the only record of the choice; counting and collecting the offer
// both rely on it.
bool ZtrainSelOneWrap::isTicked() const { return _hook->visible(); }

// Changes the mark alone. On the sacrifice list the caller must then report the new count through
// changeTrainSelText, or the texts keep the old cost.
void ZtrainSelOneWrap::setTicked(bool ticked) { _hook->setVisible(ticked); }

// Resets everything a former card may have left: buttons, tick, name, level and stars. A null card
// gives empty texts and no stars, and starts no picture load.
void ZtrainSelOneWrap::_fill(const std::shared_ptr<ZcardModelInterface>& card) {
  cardModelInterface = card;
  // A picture still on its way for the card this row held before is cancelled.
  _pictureLoad.clear();
  const auto& root = *_view;
  for (const char* name : {"heroUpBtn", "itemUpBtn"}) rt::child<rt::DisplayObject>(root, name).setVisible(false);
  _hook->setVisible(false);
  auto& name = rt::child<rt::TextField>(root, "cardName");
  auto& level = rt::child<rt::TextField>(root, "level");
  auto star = [&root](int k) -> rt::DisplayObject& {
    return rt::child<rt::DisplayObject>(root, "star" + std::to_string(k));
  };
  name.setText(card ? card->getName() : "");
  level.setText(card ? card->getLevelShow() : "");
  Zshow::showStar(star(1), star(2), star(3), star(4), star(5), card ? card->getStarLv() : 0);
  if (!card) return;

  _pictureLoad +=
      Zcommon::url2bitmap(card->getSmallCardImgUrl(), [this](const rt::Picture& picture, const std::string&) {
        // The first child is the frame drawn behind the picture.
        while (_picture->numChildren() > 1) _picture->removeChildAt(_picture->numChildren() - 1);
        auto bitmap = std::make_shared<rt::Bitmap>(picture);
        bitmap->name = "trainCardPicture";
        _picture->addChild(bitmap);
        const ZlocTable loc = ZconfigLocation::TRAIN();
        const auto& size = loc.entry("ZtrainSuccessViewCardImg");
        bitmap->setWidth(size.width);
        bitmap->setHeight(size.height);
        // The tap is wired when a picture arrives, so a new row opens no popup before then.
        // Dropping the former listener keeps one popup call per tap after a refill.
        _pictureListener.disconnect();
        _pictureListener = _picture->on(rt::ev::MouseDown, [this](rt::Event&) {
          clickSound();
          // Looks up the row's card at the time of the tap instead of capturing the one the
          // picture was loaded for.
          if (cardModelInterface) ZcardView2::getInstance().showCard(cardModelInterface, Zconfig::CARD_MY_CARD_SHOW);
        });
      });
}

// A troop chooser row, type 0, matches neither branch, so a listener left from an earlier use of
// the row changes nothing.
void ZtrainSelOneWrap::_clkHook() {
  clickSound();
  if (type == TYPE_TRAIN) _clkSacrifice();
  else if (type == TYPE_ACTIVITY && _onActivityTick) _onActivityTick(*this);
}

void ZtrainSelOneWrap::_clkSacrifice() {
  // A warning only: the server decides whether the silver suffices.
  if (!ZtrainSelModel::getInstance().isSilverEnough()) ZTips::getInstance().showErr(ERR_SILVER_SHORT);
  // The tick must flip before the count is taken, since the list counts visible ticks: with two
  // rows ticked, a tap on a third reports 3. The silver test above comes before the flip because
  // it adds the price of one more card itself.
  setTicked(!isTicked());
  ZtrainSelController::getInstance().changeTrainSelText(ZtrainSelView::getInstance().getSelOffterNum());
}

void ZtrainSelOneWrap::_clkHeroUp() {
  clickSound();
  ZTroop2SelectCard::getInstance().hide();
  // Without a chosen seat on the troop screen there is no seat to change.
  const auto& seat = ZTroop2View::getInstance().heroInTroop;
  // The fields are the seat, then the card. The seat is not altered here; the row only sends the
  // request.
  if (seat && cardModelInterface)
    Zsock::getSock().send(ZsrvCode::TROOP_CHG_HERO,
                          {std::to_string(seat->seatId), std::to_string(cardModelInterface->getId())});
}

void ZtrainSelOneWrap::_clkItemUp() {
  clickSound();
  ZTroop2SelectCard::getInstance().hide();
  const auto& seat = ZTroop2View::getInstance().heroInTroop;
  // Unlike the hero request, this one starts with the IS_CHG_ITEM flag, followed by seat and card.
  if (seat && cardModelInterface)
    Zsock::getSock().send(ZsrvCode::ZTROOP_CHG_ITEM,
                          {std::to_string(Zconfig::IS_CHG_ITEM), std::to_string(seat->seatId),
                           std::to_string(cardModelInterface->getId())});
}
