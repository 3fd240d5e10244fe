#pragma once
// Events and listeners: the one notification mechanism of the client.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class EventDispatcher;
class DisplayObject;

enum class EventPhase { Capture = 1, Target = 2, Bubble = 3 };

// Well-known event types.
namespace ev {
inline constexpr const char* MouseDown = "mouseDown";
inline constexpr const char* MouseUp = "mouseUp";
inline constexpr const char* MouseMove = "mouseMove";
inline constexpr const char* Click = "click";
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* Timer = "timer";
inline constexpr const char* TimerComplete = "timerComplete";
inline constexpr const char* Complete = "complete";
inline constexpr const char* Progress = "progress";
inline constexpr const char* IoError = "ioError";
inline constexpr const char* SecurityError = "securityError";
inline constexpr const char* Connect = "connect";
inline constexpr const char* Close = "close";
inline constexpr const char* SocketData = "socketData";
inline constexpr const char* Change = "change";
inline constexpr const char* Status = "status";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* FocusIn = "focusIn";
inline constexpr const char* FocusOut = "focusOut";
/// Sent (bubbling) on a display object just added to a container, and just before its removal.
inline constexpr const char* Added = "added";
inline constexpr const char* Removed = "removed";
/// Sent to an object and every descendant when it arrives on, or is about to leave, the stage.
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
}  // namespace ev

// An event. Subclass it to carry data; listeners dynamic_cast to the subclass they expect.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
  virtual ~Event() = default;

  std::string type;
  bool bubbles = false;
  EventPhase phase = EventPhase::Target;
  EventDispatcher* target = nullptr;         ///< where the event was dispatched
  EventDispatcher* currentTarget = nullptr;  ///< whose listener runs now

  // Pointer data (stage coordinates and coordinates local to currentTarget).
  double stageX = 0, stageY = 0, localX = 0, localY = 0;
  // Key data.
  int keyCode = 0;

  /// Stops the event after the listeners of the current object.
  void stopPropagation() { propagationStopped = true; }
  /// Stops the event before any further listener.
  void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }
  /// Marks the platform's default action as unwanted (the back key).
  void preventDefault() { defaultPrevented = true; }

  bool propagationStopped = false;
  bool immediateStopped = false;
  bool defaultPrevented = false;

  /// Clears the dispatch state so a pooled event can be dispatched again.
  void resetDispatchState() {
    propagationStopped = immediateStopped = defaultPrevented = false;
    target = currentTarget = nullptr;
    phase = EventPhase::Target;
  }
};

namespace detail {
struct ListenerSlot {
  std::string type;
  std::function<void(Event&)> fn;
  bool capture = false;
  bool alive = true;
  std::function<void()> onRemove;  ///< runs once when the listener is removed (frame listeners)
};
}  // namespace detail

// A registration token. disconnect() removes the listener; it is harmless after the owner died.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::ListenerSlot> slot, std::weak_ptr<void> owner)
      : slot_(std::move(slot)), owner_(std::move(owner)) {}
  /// Removes the listener (or cancels the timer / frame callback behind this token).
  void disconnect();
  /// True while the listener is registered.
  bool connected() const;

 private:
  std::weak_ptr<detail::ListenerSlot> slot_;
  std::weak_ptr<void> owner_;
};

// A set of tokens removed together when the set is destroyed or cleared.
class Connections {
 public:
  Connections() = default;
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;
  ~Connections() { clear(); }
  Connections& operator+=(Connection c) {
    list_.push_back(std::move(c));
    return *this;
  }
  void clear() {
    for (auto& c : list_) c.disconnect();
    list_.clear();
  }

 private:
  std::vector<Connection> list_;
};

enum class Phase { TargetAndBubble, Capture };

// Listeners by event type, called in the order of registration. Adding or removing listeners
// while an event is being dispatched is safe: the list is copied before the calls.
class EventDispatcher {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  /// Registers fn for events of this type; the token removes it.
  Connection on(const std::string& type, std::function<void(Event&)> fn, Phase phase = Phase::TargetAndBubble);
  /// True when a listener for this type is registered here.
  bool hasListener(const std::string& type) const;
  /// Dispatches e. Display objects run capture, target and bubble phases along the display path.
  virtual void dispatchEvent(Event& e);
  /// Convenience: dispatches a plain event of this type.
  void dispatch(const std::string& type);

  /// Calls the listeners of this object only, for the event's current phase.
  void invokeListeners(Event& e);

 protected:
  /// Expires when this object is destroyed: check it after calling out to listeners.
  std::weak_ptr<void> aliveToken() const { return alive_; }

 private:
  void purge();
  std::vector<std::shared_ptr<detail::ListenerSlot>> slots_;
  std::shared_ptr<int> alive_;  // owner token for Connection
};

}  // namespace rt
