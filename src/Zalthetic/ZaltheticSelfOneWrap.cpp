/*
 * Builds the player's own ladder row from its artwork and wires its button to the statistics
 * popup. The owner constructs it once and calls initZaltheticSelfOneWrap() whenever the numbers
 * should be read again.
 */
#include "Zalthetic/ZaltheticSelfOneWrap.h"

#include "Zalthetic/ZaltheticModel.h"
#include "ZaltheticCount/ZaltheticCountView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"

ZaltheticSelfOneWrap::ZaltheticSelfOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  // Points into the tree that _view owns, so it stays valid only as long as _view does.
  _comBtn = &rt::child<rt::Container>(*_view, "comBtn");
  rt::child<rt::TextField>(*_comBtn, "nameText").setText(BTN_COUNT);
  _tap = _comBtn->on(rt::ev::Click, [](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    ZaltheticCountView::getInstance().show();
  });
}

// The view is shared and can outlive the wrap, so the tap is cut here explicitly.
ZaltheticSelfOneWrap::~ZaltheticSelfOneWrap() { _tap.disconnect(); }

// Copies the values as they stand now; the row does not follow later model changes until the next
// call.
void ZaltheticSelfOneWrap::initZaltheticSelfOneWrap() {
  const auto& me = ZmeModel::getInstance();
  const auto& arena = ZaltheticModel::getInstance();
  const auto& root = *_view;
  rt::child<rt::TextField>(root, "level").setText(std::to_string(me.userLevel()));
  rt::child<rt::TextField>(root, "nickName").setText(me.nick);
  rt::child<rt::TextField>(root, "orderId").setText(std::to_string(arena.getOrderId()));
  rt::child<rt::TextField>(root, "reward").setText(std::to_string(arena.getOnceReward()));
}
