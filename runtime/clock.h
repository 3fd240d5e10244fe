#pragma once
// Time: the clock, the scheduler of timers and frames, timers with repeat counts.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/events.h"

namespace rt {

// Integer milliseconds. Nothing outside the runtime reads the wall clock.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Milliseconds since an arbitrary start (monotonic).
  virtual int64_t now() const = 0;
  /// Milliseconds since the Unix epoch (wall time, for the server clock's local side).
  virtual int64_t epochMs() const = 0;
};

// The monotonic clock of the machine.
class RealClock final : public Clock {
 public:
  RealClock();
  int64_t now() const override;
  int64_t epochMs() const override;

 private:
  int64_t start_;
};

// A clock that moves only when told to (tests, drive mode).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t start = 0, int64_t epochStart = 1'700'000'000'000) : now_(start), epoch_(epochStart) {}
  int64_t now() const override { return now_; }
  int64_t epochMs() const override { return epoch_ + now_; }
  void set(int64_t t) { now_ = t; }

 private:
  int64_t now_;
  int64_t epoch_;
};

// Runs timers in order of due time, then of creation, and the per-frame event at the frame rate.
// A stopped timer never fires again, even later in the same advance.
class Scheduler {
 public:
  explicit Scheduler(Clock& clock, int framesPerSecond = 30);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Clock& clock() { return clock_; }
  int64_t now() const { return clock_.now(); }
  int framesPerSecond() const { return fps_; }

  /// Runs everything due up to the clock's current time (real clock: call from the event loop).
  void runDue();
  /// Manual clock only: moves the clock forward by ms, firing everything due on the way at its own time.
  void advance(int64_t ms);
  /// Milliseconds until the next due item (timer or frame), 0 if one is due now.
  int64_t msUntilNext() const;
  /// Milliseconds until the last of the timers now waiting is due, 0 if none waits beyond now.
  int64_t msUntilLastTimer() const;

  /// Calls fn once after ms. The token cancels it.
  Connection delay(int64_t ms, std::function<void()> fn);
  /// Calls fn every frame (the enter-frame event). The token removes it.
  Connection onEnterFrame(std::function<void()> fn);
  /// Called after every frame's listeners: the app paints here.
  void setFrameHook(std::function<void()> fn) { frameHook_ = std::move(fn); }

  /// Expires when this scheduler is destroyed (for state kept per scheduler).
  std::weak_ptr<void> lifeToken() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  void runUntil(int64_t t);
  Clock& clock_;
  int fps_;
  std::function<void()> frameHook_;
  std::unique_ptr<Impl> impl_;
};

/// The scheduler of this run (installed by the app or by a test).
Scheduler& scheduler();
/// Installs the scheduler of this run; the caller keeps it alive.
void installScheduler(Scheduler* s);

// A timer with a delay and a repeat count (0 = endless). Sends ev::Timer at each tick and
// ev::TimerComplete after the last one. Lives on the installed scheduler.
class Timer : public EventDispatcher {
 public:
  explicit Timer(int64_t delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();
  void stop();
  /// Stops and sets the count back to 0.
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n) { repeat_ = n; }
  int64_t delay() const { return delay_; }
  void setDelay(int64_t ms);

 private:
  void schedule();
  void fire();
  // A delay of 0 ticks once a millisecond, so an endless timer cannot stall an advance.
  int64_t step() const { return delay_ > 0 ? delay_ : 1; }
  int64_t delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  int64_t due_ = 0;
  Connection pending_;
};

}  // namespace rt
