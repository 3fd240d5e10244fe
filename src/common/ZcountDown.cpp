/*
 * Keeps a text field showing the time left until a moment, using a repeating one-second timer.
 * Starting and restarting both go through _reset, which fixes the number of ticks; the timer's two
 * events then lead to _countDown and _countDownReach.
 */
#include "common/ZcountDown.h"

#include <algorithm>
#include <limits>

#include "common/Ztime.h"

namespace {

constexpr int64_t TICK_MS = 1000;

std::weak_ptr<rt::TextField> weakField(rt::TextField* field) {
  if (!field) return {};
  // A field that no shared_ptr owns locks to null here, so the countdown runs but writes no text.
  return std::static_pointer_cast<rt::TextField>(field->weak_from_this().lock());
}

}  // namespace

ZcountDown::ZcountDown(uint32_t expire, rt::TextField* textField, Hooks hooks)
    : _expire(expire),
      _textField(weakField(textField)),
      _timeCountCallBack(std::move(hooks.onTick)),
      _timeFinishCallback(std::move(hooks.onFinish)),
      _timeFormatConverFunction(std::move(hooks.formatter)),
      _timer(std::make_unique<rt::Timer>(TICK_MS)) {
  _connections += _timer->on(rt::ev::Timer, [this](rt::Event&) { _countDown(); });
  _connections += _timer->on(rt::ev::TimerComplete, [this](rt::Event&) { _countDownReach(); });
}

ZcountDown::~ZcountDown() { _timer->stop(); }

void ZcountDown::start() { _reset(_expire); }

void ZcountDown::updateZcountDown(uint32_t expire) { _reset(expire); }

void ZcountDown::stop() { _timer->stop(); }

std::string ZcountDown::getTimeStr() const {
  if (_timeFormatConverFunction) return _timeFormatConverFunction(Ztime::getFitureTime(_expire));
  return Ztime::getFitureTimeStr(_expire);
}

void ZcountDown::_countDown() {
  // This copy lives on the stack, so it can still be checked after the hook has destroyed the
  // object.
  std::weak_ptr<int> alive = _alive;
  if (_timeCountCallBack) _timeCountCallBack();
  if (alive.expired()) return;
  _writeText();
}

void ZcountDown::_countDownReach() {
  std::weak_ptr<int> alive = _alive;
  if (_timeFinishCallback) _timeFinishCallback();
  if (alive.expired()) return;
  // Reads _expire afresh, so a finish hook that restarts the countdown leaves the new time in the
  // field.
  _writeText();
}

void ZcountDown::_reset(uint32_t expire) {
  _expire = expire;
  // With 90 seconds left the timer gets 90 ticks; a count above the int maximum is cut to it, as
  // the cast could otherwise turn negative.
  _count = Ztime::getFitureTime(_expire);
  // A repeat count of 0 makes the timer endless: the run without end of a moment that has passed.
  _timer->setRepeatCount(int(std::min<uint32_t>(_count, std::numeric_limits<int>::max())));
  _timer->reset();
  _timer->start();
  _writeText();
}

void ZcountDown::_writeText() {
  if (auto field = _textField.lock()) field->setText(getTimeStr());
}
