#pragma once
// The shared plain events: one object per kind, drawn from this pool and dispatched again each time.

#include "runtime/events.h"

class ZEvent {
 public:
  static ZEvent& getInstance();
  ZEvent(const ZEvent&) = delete;
  ZEvent& operator=(const ZEvent&) = delete;

  // Each getter clears the dispatch state the event kept from its last dispatch, so it travels afresh.

  /// The change event that a model dispatches on itself after an update.
  rt::Event& getEventChange();
  /// The pointer-down event; dispatched on a button it runs the handlers that a press of the player runs.
  rt::Event& getMouseEventDown();
  /// The click event, to select a tab or a box by code.
  rt::Event& getMouseEventClick();
  /// The pointer-up event.
  rt::Event& getMouseEventUp();

 private:
  ZEvent() = default;
  static rt::Event& fresh(rt::Event& e);

  rt::Event _change{rt::ev::Change};
  rt::Event _down{rt::ev::MouseDown, true};
  rt::Event _click{rt::ev::Click, true};
  rt::Event _up{rt::ev::MouseUp, true};
};
