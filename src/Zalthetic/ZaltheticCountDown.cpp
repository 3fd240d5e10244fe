/*
 * Runs an arena countdown and asks the server for fresh values when it ends, or at once when its
 * moment has already passed. Both paths note the moment in _askedFor, which keeps a restart with
 * that same moment from asking again.
 */
#include "Zalthetic/ZaltheticCountDown.h"

#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/ZsrvCode.h"

std::unique_ptr<ZaltheticCountDown> ZaltheticCountDown::create(uint32_t expire, rt::TextField* textField, Hooks hooks) {
  std::unique_ptr<ZaltheticCountDown> cd(new ZaltheticCountDown(expire, textField, std::move(hooks)));
  cd->start();
  return cd;
}

ZaltheticCountDown::ZaltheticCountDown(uint32_t expire, rt::TextField* textField, Hooks hooks)
    : ZcountDown(expire, textField, std::move(hooks)) {}

std::string ZaltheticCountDown::getTimeStr() const {
  if (_expire == 0) return FULL_TEXT;
  return ZcountDown::getTimeStr();
}

void ZaltheticCountDown::_reset(uint32_t expire) {
  ZcountDown::_reset(expire);
  // Zero is let through here, as it stands for a full value and not for a passed moment.
  if (expire == 0 || Ztime::getFitureTime(expire) > 0) return;
  // The moment has passed already: the timer would tick on for ever without reaching its end.
  stop();
  if (_askedFor == expire) return;
  _askedFor = expire;
  _askRefresh();
}

void ZaltheticCountDown::_countDownReach() {
  // Noted before the request, so an answer that repeats this moment only stops the timer.
  _askedFor = _expire;
  _askRefresh();
}

void ZaltheticCountDown::_askRefresh() { Zsock::getSock().send(ZsrvCode::ALTHETIC_REFRESH_PRESTIGE_ATTACK_NUM); }
