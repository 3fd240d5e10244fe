/*
 * Raises a view's alpha on timer ticks and sets it to full on completion, holding the view weakly
 * so that ticks after it is gone do nothing.
 */
#include "common/Zfate.h"

#include <algorithm>

Zfate::Zfate(int64_t delayMs, int steps, const std::shared_ptr<rt::DisplayObject>& view)
    : _view(view), _delay(delayMs), _steps(steps), _timer(delayMs, steps) {
  _conns += _timer.on(rt::ev::Timer, [this](rt::Event&) { _onTick(); });
  _conns += _timer.on(rt::ev::TimerComplete, [this](rt::Event&) { _onComplete(); });
  _timer.start();
}

void Zfate::changeFate() {
  _timer.setRepeatCount(_steps);
  _timer.reset();
  // The fade always runs at the pace it was made with.
  _timer.setDelay(_delay);
  _timer.start();
  if (auto v = _view.lock()) v->setAlpha(0);
}

void Zfate::_onTick() {
  auto v = _view.lock();
  if (!v || _steps <= 0) return;
  // With 4 steps each tick adds 0.25; the clamp holds a view that was already opaque at 1.
  v->setAlpha(std::clamp(v->alpha() + 1.0 / _steps, 0.0, 1.0));
}

void Zfate::_onComplete() {
  if (auto v = _view.lock()) v->setAlpha(1);
}
