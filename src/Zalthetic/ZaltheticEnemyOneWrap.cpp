/*
 * Draws one ladder row and turns a tap on its button into a challenge dialog or a request for the
 * other player's troop. Filling the row copies the ids and the type, so a later tap does not need
 * the ladder entry again. The button's label links the two steps: filling sets it, and the tap
 * reads it back.
 */
#include "Zalthetic/ZaltheticEnemyOneWrap.h"

#include "Zalthetic/ZaltheticEnemyModelOne.h"
#include "Zalthetic/ZaltheticModel.h"
#include "ZaltheticDialog/ZaltheticDialogModel.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"

ZaltheticEnemyOneWrap::ZaltheticEnemyOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  _comBtn = &rt::child<rt::Container>(*_view, "comBtn");
  // Both raw pointers lead into the tree owned by _view, so they hold only while these children
  // stay in it.
  _nameText = &rt::child<rt::TextField>(*_comBtn, "nameText");
  _tap = _comBtn->on(rt::ev::Click, [this](rt::Event&) { _clkComBtn(); });
}

// The click handler holds this, and view() hands out shared ownership, so the button could outlive
// the row with a dangling handler.
ZaltheticEnemyOneWrap::~ZaltheticEnemyOneWrap() { _tap.disconnect(); }

void ZaltheticEnemyOneWrap::initZaltheticEnemyOneWrap(const ZaltheticEnemyModelOne& row) {
  _puid = row.getPuid();
  _type = row.getType();
  _orderId = row.getOrderId();
  const auto& root = *_view;
  rt::child<rt::TextField>(root, "level").setText(std::to_string(row.getLevel()));
  rt::child<rt::TextField>(root, "nickName").setText(row.getNickName());
  rt::child<rt::TextField>(root, "orderId").setText(std::to_string(row.getOrderId()));
  rt::child<rt::TextField>(root, "apDesc").setText(row.getApDefendDesc());
  rt::child<rt::TextField>(root, "reward").setText(std::to_string(row.getOneReward()));
  if (_type == Zconfig::ALTHETIC_TYPE_CHALLENGT) _nameText->setText(BTN_CHALLENGE);
  else if (_type == Zconfig::ALTHETIC_TYPE_BEAT_BACK) _nameText->setText(BTN_BEAT_BACK);
  else if (_type == Zconfig::ALTHETIC_TYPE_SHOW_TROOP) _nameText->setText(BTN_SHOW_TROOP);
}

void ZaltheticEnemyOneWrap::removeListener() { _tap.disconnect(); }

// Compares with the same constants that filling uses; a label that matches none of them plays the
// sound and does nothing more.
void ZaltheticEnemyOneWrap::_clkComBtn() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  const std::string label = _nameText->text();
  auto& dialog = ZaltheticDialogModel::getInstance();
  // The own place is the one of the last own-state message, not the one shown when the row was built.
  const uint32_t selfOrderId = ZaltheticModel::getInstance().getOrderId();
  // Challenge and beat back differ only in the dialog type; both pass the opponent's id and place
  // along with the own place.
  if (label == BTN_CHALLENGE) {
    dialog.initChallengeType(dialog.TYPE_ATTACK_ENEMY, _puid, _orderId, selfOrderId);
  } else if (label == BTN_BEAT_BACK) {
    dialog.initChallengeType(dialog.TYPE_BEAT_BACK, _puid, _orderId, selfOrderId);
  } else if (label == BTN_SHOW_TROOP) {
    // Looking at a troop needs no dialog, so the player id goes straight to the server as text.
    Zsock::getSock().send(ZsrvCode::FRIEND_TROOP_MSG, {std::to_string(_puid)});
  }
}
