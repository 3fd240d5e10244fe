#include "ZEvent/ZEvent.h"

ZEvent& ZEvent::getInstance() {
  static ZEvent instance;
  return instance;
}

rt::Event& ZEvent::fresh(rt::Event& e) {
  e.resetDispatchState();
  return e;
}

rt::Event& ZEvent::getEventChange() { return fresh(_change); }
rt::Event& ZEvent::getMouseEventDown() { return fresh(_down); }
rt::Event& ZEvent::getMouseEventClick() { return fresh(_click); }
rt::Event& ZEvent::getMouseEventUp() { return fresh(_up); }
