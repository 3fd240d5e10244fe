/*
 * Shows one offer of an exchange as a box with name, count text and picture, and opens the card
 * picker on a tap. The offer is shared with the picker, and its pool of ticked ids feeds both the
 * count text and the id string from getOffMsg. After that pool or the owned counts change,
 * refreshOfferNum must run for the box to follow.
 */
#include "ZActivity/ZactivityOffterBoxWrap.h"

#include "ZActivity/ZActivityModel.h"
#include "ZActivity/ZactivityOneModel.h"
#include "ZactivitySel/ZactivitySelView.h"
#include "ZcardShowMan/ZcardShowMan.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"

namespace {

constexpr const char* ERR_NOT_ENOUGH = "-19003";
constexpr double SHORT_ALPHA = 0.5;

}  // namespace

ZactivityOffterBoxWrap::ZactivityOffterBoxWrap() : _view(ZArtwork::build(SYMBOL)) {
  _bg = rt::childPtr<rt::Container>(*_view, "bg");
  _cardName = &rt::child<rt::TextField>(*_view, "cardName");
  _numCondition = &rt::child<rt::TextField>(*_view, "numCondition");
  _connections += _bg->on(rt::ev::Click, [this](rt::Event&) { _clkBg(); });
}

void ZactivityOffterBoxWrap::initZactivityOffterBoxWrap(std::shared_ptr<ZactivityOffer> offer) {
  // Stored before anything else because refreshOfferNum reads it. A null offer leaves the old text
  // and picture standing, but taps then end after the sound.
  _offer = std::move(offer);
  if (!_offer) return;
  const ZActivityModel& model = ZActivityModel::getInstance();
  _cardName->setText(model.getCardName(*_offer));
  refreshOfferNum();
  // The earlier picture goes even when the new offer has none, so a reused box never shows another's prize.
  while (_bg->numChildren() > 1) (void)_bg->removeChildAt(_bg->numChildren() - 1);
  ZcardShowMan& pictures = ZcardShowMan::getInstance();
  const int type = zfield::toNumber<int>(_offer->type);
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_GOLD) {
    pictures.loaderGold(_bg);
  } else if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_SILVER) {
    pictures.loaderSilver(_bg);
  } else {
    pictures.loadSmallCard(zfield::toNumber<int>(_offer->tableType), zfield::toNumber<int>(_offer->offerRewardId), _bg);
  }
}

void ZactivityOffterBoxWrap::refreshOfferNum() {
  if (!_offer) return;
  const ZActivityModel& model = ZActivityModel::getInstance();
  _numCondition->setText(model.getStarContionStr(*_offer));
  // Dimming follows what is owned, while the text of a hero or item offer counts ticks: with 5
  // owned, none ticked and 3 asked, the box reads "0/3" at full alpha.
  const bool enough = model.getSelOwn(*_offer) >= zfield::toNumber<int>(_offer->offerRewardNum);
  _bg->setAlpha(enough ? 1 : SHORT_ALPHA);
}

std::string ZactivityOffterBoxWrap::getOffMsg() const {
  std::string ids;
  if (!_offer) return ids;
  for (const auto& [id, same] : _offer->offerIdPool) {
    (void)same;
    // The separator goes in before the second and later ids, so one id stands alone and an empty
    // pool gives an empty string.
    if (!ids.empty()) ids += Zconfig::SAPERATOR.level_2;
    ids += std::to_string(id);
  }
  return ids;
}

void ZactivityOffterBoxWrap::_clkBg() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (!_offer) return;
  const int table = zfield::toNumber<int>(_offer->tableType);
  if (table != Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO &&
      table != Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM)
    return;
  // Tests owned cards, not ticked ones, so the picker can open while nothing is ticked yet.
  if (ZActivityModel::getInstance().getSelOwn(*_offer) >= zfield::toNumber<int>(_offer->offerRewardNum)) {
    ZactivitySelView::getInstance().show(_offer);
    return;
  }
  ZTips& tips = ZTips::getInstance();
  tips.setErrMsg(ERR_NOT_ENOUGH);
  tips.show();
}
