/*
 * Hands out one long-lived event object per kind, its dispatch state reset on the way; two
 * requests for a kind yield the same object.
 */
#include "ZEvent/ZEvent.h"
#include "runtime/world.h"

ZEvent& ZEvent::getInstance() {
  return rt::World::single<ZEvent>([] { return new ZEvent(); });
}

rt::Event& ZEvent::fresh(rt::Event& e) {
  e.resetDispatchState();
  return e;
}

rt::Event& ZEvent::getEventChange() { return fresh(_change); }
rt::Event& ZEvent::getMouseEventDown() { return fresh(_down); }
rt::Event& ZEvent::getMouseEventClick() { return fresh(_click); }
rt::Event& ZEvent::getMouseEventUp() { return fresh(_up); }
