#include "ZcustomEvent2/ZcustomEventManager.h"

ZcustomEventManager& ZcustomEventManager::getInstance() {
  static ZcustomEventManager instance;
  return instance;
}

ZcustomEvent& ZcustomEventManager::getCostomEvent(const std::string& type) { return _pool.get(type); }
