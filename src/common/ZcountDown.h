#pragma once
// A live countdown to a server moment (an expireSecond), written into a text field at once and on every
// one-second tick. The number of ticks is fixed when the countdown (re)starts: the whole seconds left then.
// The text is worked out from the server clock at each tick, so a new clock gap shows at once without moving
// the end. A moment that has already passed, or the moment 0 (nothing to wait for), gives a countdown that
// ticks once a second without end and never reaches its end step.
//
// Subclasses replace the steps below. Because a base constructor cannot reach a subclass's steps, making a
// countdown takes two steps: construct it, then call start().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/events.h"

// What a countdown runs besides writing its text.
struct ZcountDownHooks {
  /// Runs at every tick, before the text is written.
  std::function<void()> onTick{};
  /// Runs once after the last tick, before the last text is written.
  std::function<void()> onFinish{};
  /// The text for the seconds left; without one, the Chinese units of Zcommon::convertTime.
  std::function<std::string(uint32_t secondsLeft)> formatter{};
};

class ZcountDown {
 public:
  using Hooks = ZcountDownHooks;

  /// Keeps the field (only its text is written; null writes nothing) and the hooks, and makes the timer.
  /// Nothing runs until start().
  ZcountDown(uint32_t expire, rt::TextField* textField, Hooks hooks = {});
  virtual ~ZcountDown();
  ZcountDown(const ZcountDown&) = delete;
  ZcountDown& operator=(const ZcountDown&) = delete;

  /// Starts the countdown to the moment given at construction; call once, right after constructing.
  void start();
  /// Restarts the countdown to a new moment: ticks come one second after this call.
  void updateZcountDown(uint32_t expire);
  /// Stops the ticks; the field keeps its last text.
  void stop();
  /// The moment counted to.
  [[nodiscard]] uint32_t getExpire() const { return _expire; }
  /// The one-second timer, for callers that listen to its ticks or its end as well.
  [[nodiscard]] rt::Timer& getTimer() { return *_timer; }
  /// The text for now.
  [[nodiscard]] virtual std::string getTimeStr() const;

 protected:
  /// One tick: the tick hook, then the text.
  virtual void _countDown();
  /// The end, right after the last tick: the finish hook, then the text.
  virtual void _countDownReach();
  /// Start and restart: counts the seconds left, restarts the timer for that many ticks, writes the text.
  virtual void _reset(uint32_t expire);
  /// Writes getTimeStr() into the field, if it is still there.
  void _writeText();

  uint32_t _expire = 0;
  std::weak_ptr<rt::TextField> _textField;
  /// The ticks of the current run (0: without end).
  uint32_t _count = 0;
  std::function<void()> _timeCountCallBack;
  std::function<void()> _timeFinishCallback;
  std::function<std::string(uint32_t)> _timeFormatConverFunction;

 private:
  std::unique_ptr<rt::Timer> _timer;
  rt::Connections _connections;
  // Expires with this object: a hook may take its owner, and the countdown with it, off the screen.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
