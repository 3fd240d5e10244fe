#pragma once
// A fade-in of one view: its alpha rises from 0 to 1 in equal steps on a timer.

#include <memory>

#include "runtime/clock.h"
#include "runtime/display.h"

class Zfate {
 public:
  /// Makes the timer (delayMs between steps, steps ticks) and starts it at once, without touching the alpha.
  Zfate(int64_t delayMs, int steps, const std::shared_ptr<rt::DisplayObject>& view);
  Zfate(const Zfate&) = delete;
  Zfate& operator=(const Zfate&) = delete;

  /// Runs the fade from transparent: alpha 0 now, then 1 / steps more at each tick, exactly 1 after the last.
  void changeFate();

 private:
  void _onTick();
  void _onComplete();

  std::weak_ptr<rt::DisplayObject> _view;
  int64_t _delay;
  int _steps;
  rt::Timer _timer;
  rt::Connections _conns;
};
