/*
 * Shows one arena exchange by name and text and sends its id to the server when the button is
 * tapped.
 */
#include "Zalthetic/ZaltheticRewardOneUiWrap.h"

#include "Zalthetic/ZaltheticRewardModel.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"

ZaltheticRewardOneUiWrap::ZaltheticRewardOneUiWrap(std::shared_ptr<ZaltheticRewardOneModel> model)
    : _model(std::move(model)), _view(ZArtwork::build(SYMBOL)) {
  _comBtn = &rt::child<rt::Container>(*_view, "comBtn");
  rt::child<rt::TextField>(*_comBtn, "nameText").setText(BTN_EXCHANGE);
  // Without a model or record the row is still built, with a blank name and text.
  const auto* record = _model ? _model->altheticRewardPrototype.get() : nullptr;
  rt::child<rt::TextField>(*_view, "rewardName").setText(record ? record->name : "");
  rt::child<rt::TextField>(*_view, "rewardDesc").setText(record ? record->desc : "");
  _tap = _comBtn->on(rt::ev::Click, [this](rt::Event&) { _clkComBtn(); });
}

// The click handler holds this, so it is disconnected before the wrap is gone.
ZaltheticRewardOneUiWrap::~ZaltheticRewardOneUiWrap() { _tap.disconnect(); }

void ZaltheticRewardOneUiWrap::_clkComBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  const auto* record = _model ? _model->altheticRewardPrototype.get() : nullptr;
  // A blank row has no id to send, so its tap ends after the sound.
  if (!record) return;
  // Only the id travels; nothing on the row changes here.
  Zsock::getSock().send(ZsrvCode::ALTHETIC_GET_REWARD, {std::to_string(record->id)});
}
