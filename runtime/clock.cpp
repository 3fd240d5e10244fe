// The clock, the scheduler of timers and frames, and timers with repeat counts.

#include "runtime/clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <vector>

namespace rt {

namespace {
QElapsedTimer& monotonic() {
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t;
}
}  // namespace

RealClock::RealClock() : start_(monotonic().elapsed()) {}
int64_t RealClock::now() const { return monotonic().elapsed() - start_; }
int64_t RealClock::epochMs() const { return QDateTime::currentMSecsSinceEpoch(); }

struct Scheduler::Impl {
  struct Due {
    std::shared_ptr<detail::ListenerSlot> slot;
    std::function<void()> fn;
  };
  // Keyed by (due time, creation number): the firing order.
  std::map<std::pair<int64_t, uint64_t>, Due> timers;
  uint64_t seq = 0;
  std::vector<std::pair<std::shared_ptr<detail::ListenerSlot>, std::function<void()>>> frames;
  int64_t start = 0;      // time of frame 0
  int64_t nextFrame = 1;  // index of the next frame to run
  bool running = false;
  std::shared_ptr<int> alive = std::make_shared<int>(0);

  int64_t frameTime(int64_t k, int fps) const { return start + k * 1000 / fps; }

  uint64_t sinceSweep = 0;
  // Cancelled entries wait for their turn; now and then they are all swept out.
  void sweep() {
    for (auto it = timers.begin(); it != timers.end();) it = it->second.slot->alive ? std::next(it) : timers.erase(it);
    sinceSweep = 0;
  }
  std::optional<int64_t> nextTimer() {
    while (!timers.empty() && !timers.begin()->second.slot->alive) timers.erase(timers.begin());
    if (timers.empty()) return std::nullopt;
    return timers.begin()->first.first;
  }
};

Scheduler::Scheduler(Clock& clock, int framesPerSecond)
    : clock_(clock), fps_(std::max(1, framesPerSecond)), impl_(std::make_unique<Impl>()) {
  impl_->start = clock_.now();
}

Scheduler::~Scheduler() {
  for (auto& [k, d] : impl_->timers) d.slot->alive = false;
  for (auto& f : impl_->frames) f.first->alive = false;
}

std::weak_ptr<void> Scheduler::lifeToken() const { return impl_->alive; }

Connection Scheduler::delay(int64_t ms, std::function<void()> fn) {
  if (++impl_->sinceSweep > 1024) impl_->sweep();
  auto slot = std::make_shared<detail::ListenerSlot>();
  impl_->timers.emplace(std::make_pair(clock_.now() + std::max<int64_t>(0, ms), impl_->seq++),
                        Impl::Due{slot, std::move(fn)});
  return Connection(slot, impl_->alive);
}

Connection Scheduler::onEnterFrame(std::function<void()> fn) {
  auto& fr = impl_->frames;
  fr.erase(std::remove_if(fr.begin(), fr.end(), [](const auto& f) { return !f.first->alive; }), fr.end());
  auto slot = std::make_shared<detail::ListenerSlot>();
  slot->type = ev::EnterFrame;
  fr.emplace_back(slot, std::move(fn));
  return Connection(slot, impl_->alive);
}

int64_t Scheduler::msUntilNext() const {
  int64_t t = impl_->frameTime(impl_->nextFrame, fps_);
  if (auto n = impl_->nextTimer()) t = std::min(t, *n);
  return std::max<int64_t>(0, t - clock_.now());
}

int64_t Scheduler::msUntilLastTimer() const {
  for (auto it = impl_->timers.rbegin(); it != impl_->timers.rend(); ++it)
    if (it->second.slot->alive) return std::max<int64_t>(0, it->first.first - clock_.now());
  return 0;
}

void Scheduler::runDue() {
  auto* manual = dynamic_cast<ManualClock*>(&clock_);
  if (!manual) {
    // A real clock that fell behind (a blocked loop) runs one frame for the gap, not a burst.
    int64_t now = clock_.now();
    int64_t latest = (now - impl_->start) * fps_ / 1000;
    if (latest > impl_->nextFrame) impl_->nextFrame = latest;
  }
  runUntil(clock_.now());
}

void Scheduler::advance(int64_t ms) {
  auto* manual = dynamic_cast<ManualClock*>(&clock_);
  if (!manual) {
    runDue();
    return;
  }
  if (impl_->running) return;  // called from a timer or frame: the running advance goes on
  int64_t end = manual->now() + std::max<int64_t>(0, ms);
  runUntil(end);
  manual->set(end);
}

void Scheduler::runUntil(int64_t t) {
  auto* manual = dynamic_cast<ManualClock*>(&clock_);
  Impl& im = *impl_;
  if (im.running) return;  // an advance from inside a timer or frame must not re-enter
  im.running = true;
  auto keep = im.alive;
  for (;;) {
    auto timerDue = im.nextTimer();
    int64_t frameDue = im.frameTime(im.nextFrame, fps_);
    bool timerFirst = timerDue && *timerDue <= frameDue;
    int64_t due = timerFirst ? *timerDue : frameDue;
    if (due > t) break;
    if (manual && due > manual->now()) manual->set(due);
    if (timerFirst) {
      auto it = im.timers.begin();
      Impl::Due d = std::move(it->second);
      im.timers.erase(it);
      if (!d.slot->alive) continue;
      d.slot->alive = false;  // one shot: its token reports disconnected from now on
      d.fn();
    } else {
      ++im.nextFrame;
      auto list = im.frames;
      for (auto& [slot, fn] : list)
        if (slot->alive) fn();
      if (frameHook_) frameHook_();
    }
  }
  im.running = false;
}

namespace {
Scheduler* g_scheduler = nullptr;
}

Scheduler& scheduler() {
  if (g_scheduler) return *g_scheduler;
  // Code that runs before the app installs its scheduler still gets a working one. It is never destroyed, so
  // destructors of singletons that run as the process ends still find it.
  static RealClock& fallbackClock = *new RealClock;
  static Scheduler& fallback = *new Scheduler(fallbackClock);
  return fallback;
}

void installScheduler(Scheduler* s) { g_scheduler = s; }

// ---- Timer ----

Timer::Timer(int64_t delayMs, int repeatCount) : delay_(std::max<int64_t>(0, delayMs)), repeat_(repeatCount) {}

Timer::~Timer() { pending_.disconnect(); }

void Timer::start() {
  if (running_) return;
  if (repeat_ > 0 && count_ >= repeat_) count_ = 0;
  running_ = true;
  due_ = scheduler().now() + step();
  schedule();
}

void Timer::stop() {
  running_ = false;
  pending_.disconnect();
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(int64_t ms) {
  delay_ = std::max<int64_t>(0, ms);
  if (running_) {
    pending_.disconnect();
    due_ = scheduler().now() + step();
    schedule();
  }
}

void Timer::schedule() {
  auto& s = scheduler();
  pending_ = s.delay(due_ - s.now(), [this] { fire(); });
}

void Timer::fire() {
  auto alive = aliveToken();
  ++count_;
  Event tick(ev::Timer);
  dispatchEvent(tick);
  if (alive.expired() || !running_ || pending_.connected()) return;  // destroyed, stopped or restarted
  if (repeat_ > 0 && count_ >= repeat_) {
    running_ = false;
    Event done(ev::TimerComplete);
    dispatchEvent(done);
    return;
  }
  // The next tick keeps the rhythm of the first; a timer far behind the clock starts afresh.
  int64_t now = scheduler().now();
  due_ += step();
  if (due_ < now - step()) due_ = now + step();
  schedule();
}

}  // namespace rt
