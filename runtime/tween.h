#pragma once
// Tweens: numeric properties of display objects over time with easing, and throws.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/display.h"

namespace rt {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InStrong,
  OutStrong,
  InOutStrong,  // quintic
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InSine,
  OutSine,
  InOutSine,
};

/// The eased progress for a linear progress t in [0, 1].
double easeValue(Ease e, double t);

// Target values; unset members are not tweened.
struct TweenProps {
  std::optional<double> x{}, y{}, alpha{}, rotation{}, scaleX{}, scaleY{}, scale{}, width{}, height{};
};

struct TweenOptions {
  TweenProps to{};
  std::optional<TweenProps> from{};  ///< start values; else the current values
  int64_t duration = 300;            ///< ms
  int64_t delay = 0;                 ///< ms before the start
  Ease ease = Ease::OutQuad;
  int repeat = 0;            ///< extra passes; -1 endless
  bool yoyo = false;         ///< repeats run back and forth
  bool visibleAtEnd = true;  ///< autoAlpha-like: hide when alpha ends at 0 if false
  std::function<void()> onStart{};
  std::function<void()> onUpdate{};
  std::function<void()> onComplete{};
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

/// Starts a tween of target; the target is held weakly (a tween of a dead target ends quietly).
TweenPtr tween(const std::shared_ptr<DisplayObject>& target, TweenOptions opt);
/// Tweens a plain value through a setter (from, to).
TweenPtr tweenValue(double from, double to, std::function<void(double)> set, TweenOptions opt);
/// Stops every tween of target; complete = jump to the end values (callbacks of the end run).
void killTweensOf(const DisplayObject* target, bool complete = false);
/// True while a tween of target runs (or waits for its delay).
bool isTweening(const DisplayObject* target);

class Tween {
 public:
  virtual ~Tween() = default;
  virtual void kill() = 0;
  virtual bool active() const = 0;
};

enum class ThrowAxis { X, Y };

struct ThrowOptions {
  ThrowAxis axis = ThrowAxis::Y;
  double velocity = 0;      ///< px per second at the start
  double min = 0, max = 0;  ///< bounds of the property; an end outside is pulled back in
  double resistance = 300;  ///< px per second lost each second
  int64_t maxDuration = 2000;
  int64_t minDuration = 200;
  Ease ease = Ease::OutStrong;
  std::function<void()> onUpdate{};
  std::function<void()> onComplete{};
};

/// Throws target along an axis from a start velocity, slowing by resistance, ending within bounds.
TweenPtr throwProps(const std::shared_ptr<DisplayObject>& target, ThrowOptions opt);

}  // namespace rt
