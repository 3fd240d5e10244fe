/*
 * Hands out one shared, reused event object per type, so a later request resets the object an
 * earlier caller may still hold.
 */
#include "ZcustomEvent2/ZcustomEvent.h"

ZcustomEvent& ZcustomEventPool::get(const std::string& type) {
  auto& slot = _events[type];
  if (!slot) slot = std::make_unique<ZcustomEvent>(type);
  slot->resetDispatchState();
  return *slot;
}

ZcustomEvent& ZcustomEvent::getCustomEvent(const std::string& type) {
  static ZcustomEventPool pool;
  return pool.get(type);
}
