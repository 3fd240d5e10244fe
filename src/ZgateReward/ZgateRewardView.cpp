/*
 * Fills and drives a dialog that offers a free and a paid reward for one gate chapter.
 * initZgateRewardView stores the gate and chapter and sets cards and prices; show then only
 * displays what was filled, so it has to be called after it. A click on either button goes through
 * _send, which combines the stored ids with the choice.
 */
#include "ZgateReward/ZgateRewardView.h"

#include <utility>

#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZgateTaskPrototype.h"
#include "data/ZgoodPrototype.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {
// The two cards' places on the dialog.
constexpr double FREE_CARD_X = 44.8;
constexpr double FEE_CARD_X = 339.4;
constexpr double CARD_Y = 266.85;
// The task number whose record in the gate task table supplies both reward goods.
constexpr int REWARD_TASK = 5;
}  // namespace

ZgateRewardView& ZgateRewardView::getInstance() {
  return rt::World::single<ZgateRewardView>([] { return new ZgateRewardView(); });
}

ZgateRewardView::ZgateRewardView() : _view(ZArtwork::build(SYMBOL)) {
  // Both cards are members of the dialog; the loop places and sizes their views alike, differing
  // only in x.
  for (auto [card, x] : {std::pair{&_freeCard, FREE_CARD_X}, std::pair{&_feeCard, FEE_CARD_X}}) {
    const auto& v = card->view();
    v->setPos(x, CARD_Y);
    v->setWidth(CARD_WIDTH);
    v->setHeight(CARD_HEIGHT);
    _view->addChild(v);
  }
  _feeGoodPrice = &rt::child<rt::TextField>(*_view, "feeGoodPrice");
  _feeRewardOldPrice = &rt::child<rt::TextField>(*_view, "feeRewardOldPrice");
  _connections += rt::child<rt::DisplayObject>(*_view, "freeRewardBtn").on(rt::ev::Click, [this](rt::Event&) {
    _send(FREE_REWARD);
  });
  _connections += rt::child<rt::DisplayObject>(*_view, "feeGateRewardBtn").on(rt::ev::Click, [this](rt::Event&) {
    _send(FEE_REWARD);
  });
  // The dialog is built hidden and appears only through show.
  _view->setVisible(false);
}

// The ids are read at the click, so the request names the chapter of the latest filling. The
// dialog is not closed here.
void ZgateRewardView::_send(const char* choice) const {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(ZsrvCode::GATE_REWARD, {std::to_string(_gateId), std::to_string(_chapterId), choice});
}

void ZgateRewardView::initZgateRewardView(int gateId, int chapterId) {
  _gateId = gateId;
  _chapterId = chapterId;
  const auto* record = ZgateTaskPrototype::getZgateTaskPrototype(gateId, chapterId, REWARD_TASK);
  // Without a record both ids become 0 and are still passed to the cards, so each card is set anew
  // in that case too.
  const int freeId = record ? record->freeRewardGoodId : 0;
  const int feeId = record ? record->feeRewardGoodId : 0;
  _freeCard.initGateSecretReward(freeId);
  _feeCard.initZgoodCardWrapByGoodId(feeId);
  // A paid good the goods table does not know has no price to show; the server still judges a request for it.
  const auto* good = feeId > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(feeId)) : nullptr;
  if (good) {
    // Multiplied before dividing, and in 64 bits so the product cannot overflow. The division
    // drops the fraction: a price of 99 gives 693 / 10, shown as 69.
    _feeGoodPrice->setText(std::to_string(int64_t{good->price} * FEE_PRICE_TENTHS / 10));
    _feeRewardOldPrice->setText(std::to_string(good->price));
  } else {
    // The dialog object is reused, so prices of an earlier chapter have to be wiped.
    _feeGoodPrice->setText("");
    _feeRewardOldPrice->setText("");
  }
}

void ZgateRewardView::show() {
  Zshow::showStageNotNoticeBar(*_view);
  _view->setVisible(true);
}

// Only the visibility changes; the stored ids and the filled cards stay as they are.
void ZgateRewardView::hide() { _view->setVisible(false); }

void ZgateRewardView::moveOut() { _place.moveOut(*_view); }

void ZgateRewardView::moveIn() { _place.moveIn(*_view); }
