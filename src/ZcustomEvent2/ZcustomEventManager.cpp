/*
 * Forwards each event request to the pool of the one manager obtained through rt::World.
 */
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "runtime/world.h"

ZcustomEventManager& ZcustomEventManager::getInstance() {
  return rt::World::single<ZcustomEventManager>([] { return new ZcustomEventManager(); });
}

ZcustomEvent& ZcustomEventManager::getCostomEvent(const std::string& type) { return _pool.get(type); }
