// Tweens on the scheduler: values from elapsed whole milliseconds, updated every frame and at
// the exact moments a tween starts and ends.

#include "runtime/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/clock.h"

namespace rt {

namespace {

// Four parabolas joined end to end. Each branch moves t to the centre of its arc and adds the
// arc's lowest value, so neighbours meet at 1: at t = 1 / 2.75 the first gives 1 and the second
// 0.25 + 0.75. The last also ends at 1.
double outBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// A larger value makes the Back eases swing further outside the range from 0 to 1.
constexpr double kBack = 1.70158;

}  // namespace

// Time is clamped to 0..1 but the result is not: InBack at 0.5 gives about -0.088. Whoever
// interpolates with it must accept values beyond both ends.
double easeValue(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  using std::numbers::pi;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The second half is the first one mirrored, meeting it at 0.5: t = 0.75 gives 1 - 0.5 * 0.5 /
    // 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InStrong: return std::pow(t, 5);
    case Ease::OutStrong: return 1 - std::pow(1 - t, 5);
    case Ease::InOutStrong: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::InOutBack: {
      constexpr double c = kBack * 1.525;
      return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                     : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::InElastic: {
      // The formula itself gives about -0.0005 at t = 0, so both ends are returned exactly.
      if (t == 0 || t == 1) return t;
      // Period 0.3 of the whole, amplitude 1.
      constexpr double p = 0.3, s = p / 4;
      double u = t - 1;
      return -std::pow(2, 10 * u) * std::sin((u - s) * 2 * pi / p);
    }
    case Ease::OutElastic: {
      if (t == 0 || t == 1) return t;
      constexpr double p = 0.3, s = p / 4;
      return std::pow(2, -10 * t) * std::sin((t - s) * 2 * pi / p) + 1;
    }
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
  }
  return t;
}

namespace {

enum Prop { PX, PY, PAlpha, PRotation, PScaleX, PScaleY, PScale, PWidth, PHeight, PValue };

double read(const DisplayObject& o, Prop p) {
  switch (p) {
    case PX: return o.x();
    case PY: return o.y();
    case PAlpha: return o.alpha();
    case PRotation: return o.rotation();
    case PScaleX: return o.scaleX();
    case PScaleY: return o.scaleY();
    case PScale: return o.scaleX();
    case PWidth: return o.width();
    case PHeight: return o.height();
    case PValue: break;
  }
  return 0;
}

void write(DisplayObject& o, Prop p, double v) {
  switch (p) {
    case PX: o.setX(v); break;
    case PY: o.setY(v); break;
    case PAlpha: o.setAlpha(v); break;
    case PRotation: o.setRotation(v); break;
    case PScaleX: o.setScaleX(v); break;
    case PScaleY: o.setScaleY(v); break;
    case PScale: o.setScale(v); break;
    case PWidth: o.setWidth(v); break;
    case PHeight: o.setHeight(v); break;
    case PValue: break;
  }
}

// Returns a reference, so the empty answer has to be a static that outlives the call.
const std::optional<double>& field(const TweenProps& t, Prop p) {
  static const std::optional<double> none;
  switch (p) {
    case PX: return t.x;
    case PY: return t.y;
    case PAlpha: return t.alpha;
    case PRotation: return t.rotation;
    case PScaleX: return t.scaleX;
    case PScaleY: return t.scaleY;
    case PScale: return t.scale;
    case PWidth: return t.width;
    case PHeight: return t.height;
    case PValue: break;
  }
  return none;
}

// Tells whether two properties compete for the same axis. Width counts as x scale and height as y
// scale, while PScale touches both: PScale overlaps PHeight, but PWidth does not.
bool overlaps(Prop a, Prop b) {
  if (a == b) return true;
  auto sx = [](Prop p) { return p == PScaleX || p == PScale || p == PWidth; };
  auto sy = [](Prop p) { return p == PScaleY || p == PScale || p == PHeight; };
  return (sx(a) && sx(b)) || (sy(a) && sy(b));
}

class TweenImpl;

// Holds strong references to the running tweens, so a tween goes on when its caller drops the
// returned pointer. The frame listener exists only while there are tweens in the list.
struct Registry {
  Scheduler* owner = nullptr;
  std::weak_ptr<void> life;
  std::vector<std::shared_ptr<TweenImpl>> list;
  Connection frame;
  void ensure();
  void onFrame();
};

Registry& registry() {
  // Never destroyed: singletons made before the first tween are destroyed after function statics made later,
  // and their views may still stop their tweens then.
  static Registry& r = *new Registry;
  // The address alone is not enough, since a new scheduler may be created where the old one was;
  // the expired life token catches that case.
  if (r.owner != &scheduler() || r.life.expired()) {
    // A new scheduler (a new test, a new run): tweens of the old one are gone with it.
    r.list.clear();
    r.frame.disconnect();
    r.owner = &scheduler();
    r.life = scheduler().lifeToken();
  }
  return r;
}

class TweenImpl final : public Tween, public std::enable_shared_from_this<TweenImpl> {
 public:
  struct Channel {
    Prop prop;
    double from = 0, to = 0;
    // Turned off once another tween takes this property over; the remaining channels go on.
    bool on = true;
  };

  std::weak_ptr<DisplayObject> target;
  // Only compared, never dereferenced, as the object may be gone. Access goes through the weak
  // pointer.
  const DisplayObject* targetRaw = nullptr;
  std::function<void(double)> setter;
  TweenOptions opt;
  std::vector<Channel> channels;
  int64_t created = 0;
  bool started = false, done = false;
  Connection startTimer, endTimer;

  // Stops where the values stand and runs no callback. The list entry stays until the next frame
  // removes it, so this may be called while the list is being walked.
  void kill() override {
    done = true;
    startTimer.disconnect();
    endTimer.disconnect();
  }
  bool active() const override { return !done; }

  // Length of all passes without the delay, or -1 for an endless tween: 200 ms with repeat 2 gives
  // 600.
  int64_t total() const {
    if (opt.repeat < 0) return -1;
    return opt.duration * (int64_t(opt.repeat) + 1);
  }

  void arm() {
    // The timers hold the tween weakly, so they do not keep it alive. With a delay of 100 and a
    // total of 600 they fire at 100 and 700, whether or not a frame falls there.
    std::weak_ptr<TweenImpl> weak = shared_from_this();
    auto tick = [weak] {
      if (auto t = weak.lock()) t->update(scheduler().now());
    };
    startTimer = scheduler().delay(opt.delay, tick);
    if (total() >= 0) endTimer = scheduler().delay(opt.delay + total(), tick);
  }

  void captureFrom() {
    auto t = target.lock();
    for (auto& c : channels) {
      if (c.prop == PValue) continue;
      // An explicit start value wins. Otherwise the target's value at this moment counts, which
      // begin() reads only after the delay, so changes made during the delay are respected.
      if (opt.from && field(*opt.from, c.prop)) c.from = *field(*opt.from, c.prop);
      else if (t) c.from = read(*t, c.prop);
    }
  }

  void apply(double eased) {
    if (setter) {
      for (auto& c : channels) setter(c.from + (c.to - c.from) * eased);
      return;
    }
    auto t = target.lock();
    if (!t) return;
    for (auto& c : channels) {
      if (!c.on) continue;
      double v = c.from + (c.to - c.from) * eased;
      write(*t, c.prop, v);
      // Checked at every step, not just the last: whenever alpha is 0 or less the target is
      // hidden, and it is shown again above 0.
      if (c.prop == PAlpha && !opt.visibleAtEnd) t->setVisible(v > 0);
    }
  }

  void begin();

  // Moves the tween to the moment now; a tween ends exactly at its last pass's end.
  void update(int64_t now) {
    if (done) return;
    // Callbacks below may drop the other references to this tween; this one keeps it alive until
    // the method returns.
    auto keep = shared_from_this();
    if (!setter && target.expired()) {
      kill();
      return;
    }
    int64_t elapsed = now - created - opt.delay;
    if (elapsed < 0) return;
    if (!started) {
      begin();
      // The start callback may have killed this tween.
      if (done) return;
    }
    int64_t d = opt.duration;
    bool finished = total() >= 0 && elapsed >= total();
    int64_t pass = 0;
    double lin = 1;
    // Without a duration the first update after the delay finishes the tween, even an endless one.
    // The pass still matters, as yoyo with an odd repeat ends on the start value.
    if (d <= 0) {
      pass = opt.repeat < 0 ? 0 : opt.repeat;
      finished = true;
    } else if (finished) {
      // The progress stays at 1 here. The remainder used below would be 0 at the exact end and
      // throw the target back to its start.
      pass = opt.repeat;
    } else {
      // With a duration of 200 and 500 ms elapsed, this is pass 2 (counted from 0) at progress
      // 0.5.
      pass = elapsed / d;
      lin = double(elapsed % d) / double(d);
    }
    bool backwards = opt.yoyo && (pass % 2 == 1);
    apply(easeValue(opt.ease, backwards ? 1 - lin : lin));
    if (opt.onUpdate) opt.onUpdate();
    // The setter or onUpdate may have killed the tween, and then it must not complete. It is
    // killed before onComplete so that the callback already sees it inactive and cannot complete
    // it twice.
    if (finished && !done) {
      kill();
      if (opt.onComplete) opt.onComplete();
    }
  }

  // Jumps to the end values and runs the end callback.
  void finishNow() {
    if (done) return;
    auto keep = shared_from_this();
    // A tween still in its delay skips begin(), so onStart does not run and other tweens keep
    // their properties. The start values are still needed, because a yoyo with an odd repeat ends
    // on them.
    if (!started) {
      captureFrom();
      started = true;
    }
    bool backwards = opt.yoyo && opt.repeat > 0 && (opt.repeat % 2 == 1);
    apply(backwards ? 0.0 : 1.0);
    kill();
    if (opt.onComplete) opt.onComplete();
  }
};

// Runs once, at the first update after the delay. Until then a delayed tween leaves older tweens
// of its target alone.
void TweenImpl::begin() {
  started = true;
  captureFrom();
  // A newer tween takes over the properties it moves from older tweens of the same target.
  if (targetRaw) {
    for (auto& other : registry().list) {
      if (other.get() == this || other->done || other->targetRaw != targetRaw) continue;
      bool any = false;
      for (auto& oc : other->channels) {
        for (auto& c : channels)
          if (oc.on && overlaps(oc.prop, c.prop)) oc.on = false;
        any = any || oc.on;
      }
      // A tween with no channel left is dropped without its onComplete. One that had no channels
      // from the outset is dropped here too.
      if (!any) other->kill();
    }
  }
  if (!opt.visibleAtEnd)
    if (auto t = target.lock())
      for (auto& c : channels)
        if (c.prop == PAlpha && (c.from > 0 || c.to > 0)) t->setVisible(true);
  if (opt.onStart) opt.onStart();
}

void Registry::ensure() {
  if (frame.connected()) return;
  frame = scheduler().onEnterFrame([this] { onFrame(); });
}

void Registry::onFrame() {
  int64_t now = scheduler().now();
  // Callbacks may start tweens and so grow the list while it is walked. Those are not in the copy
  // and wait for their own timer or the next frame.
  auto copy = list;
  for (auto& t : copy) t->update(now);
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return t->done; }), list.end());
  if (list.empty()) frame.disconnect();
}

TweenPtr start(std::shared_ptr<TweenImpl> t) {
  Registry& r = registry();
  t->created = scheduler().now();
  r.list.push_back(t);
  r.ensure();
  // Start values given explicitly show at once, before any delay.
  if (t->opt.from && !t->setter) {
    // Properties without an explicit start are written back at their current value here, and
    // begin() reads them afresh after the delay.
    t->captureFrom();
    t->apply(0);
  }
  t->arm();
  return t;
}

}  // namespace

TweenPtr tween(const std::shared_ptr<DisplayObject>& target, TweenOptions opt) {
  auto t = std::make_shared<TweenImpl>();
  t->target = target;
  t->targetRaw = target.get();
  t->opt = std::move(opt);
  // Only properties set in the end values get a channel; one given solely as a start value has no
  // effect.
  for (Prop p : {PX, PY, PAlpha, PRotation, PScaleX, PScaleY, PScale, PWidth, PHeight})
    if (auto v = field(t->opt.to, p)) t->channels.push_back({p, 0, *v});
  // No target gives an already finished tween that runs no callbacks, so the caller still gets a
  // usable pointer.
  if (!target) {
    t->done = true;
    return t;
  }
  return start(t);
}

// Has no target, so killTweensOf() and the takeover in begin() pass it by; the returned pointer is
// the way to stop it.
TweenPtr tweenValue(double from, double to, std::function<void(double)> set, TweenOptions opt) {
  auto t = std::make_shared<TweenImpl>();
  t->setter = std::move(set);
  t->opt = std::move(opt);
  t->channels.push_back({PValue, from, to});
  if (!t->setter) {
    t->done = true;
    return t;
  }
  return start(t);
}

void killTweensOf(const DisplayObject* target, bool complete) {
  if (!target) return;
  // With complete set, onComplete may start new tweens on the same target. They are not in this
  // copy and so survive.
  auto copy = registry().list;
  for (auto& t : copy) {
    if (t->done || t->targetRaw != target) continue;
    if (complete) t->finishNow();
    else t->kill();
  }
}

bool isTweening(const DisplayObject* target) {
  if (!target) return false;
  // A tween waiting in its delay counts. Expired targets are skipped because a new object may have
  // the address of a destroyed one.
  for (auto& t : registry().list)
    if (!t->done && t->targetRaw == target && !t->target.expired()) return true;
  return false;
}

TweenPtr throwProps(const std::shared_ptr<DisplayObject>& target, ThrowOptions opt) {
  if (!target) return tween(target, {});
  double start = opt.axis == ThrowAxis::X ? target->x() : target->y();
  double lo = std::min(opt.min, opt.max), hi = std::max(opt.min, opt.max);
  // Velocity 600 against resistance 300 gives 2000 ms before the duration limits apply. Those
  // limits, like the position limits, may come in either order.
  double resistance = opt.resistance > 0 ? opt.resistance : 1;
  int64_t minD = std::max<int64_t>(0, std::min(opt.minDuration, opt.maxDuration));
  int64_t maxD = std::max<int64_t>(0, std::max(opt.minDuration, opt.maxDuration));
  // The natural glide lasts until the resistance has eaten the velocity.
  int64_t duration = std::clamp<int64_t>(int64_t(std::llround(std::abs(opt.velocity) / resistance * 1000)), minD, maxD);
  // The distance that makes the eased glide leave at the throw's velocity.
  constexpr double probe = 0.05;
  // For OutQuad this is 0.0975 / 0.05 = 1.95, so velocity 600 over 2000 ms moves 1200 / 1.95,
  // about 615. An ease that starts backwards, such as InBack, has a negative slope and gets no
  // distance.
  double slope = easeValue(opt.ease, probe) / probe;
  double change = slope > 0 ? opt.velocity * (double(duration) / 1000) / slope : 0;
  // A limit shortens the way but not the time, and a start outside the limits glides back to the
  // nearer one.
  double end = std::clamp(start + change, lo, hi);
  TweenOptions to{.duration = duration, .ease = opt.ease, .onUpdate = opt.onUpdate, .onComplete = opt.onComplete};
  if (opt.axis == ThrowAxis::X) to.to.x = end;
  else to.to.y = end;
  return tween(target, std::move(to));
}

}  // namespace rt
