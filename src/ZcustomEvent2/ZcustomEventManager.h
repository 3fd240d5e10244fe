#pragma once
// The pool of named events that models and controllers dispatch: one ZcustomEvent per type.

#include <string>

#include "ZcustomEvent2/ZcustomEvent.h"

class ZcustomEventManager {
 public:
  static ZcustomEventManager& getInstance();
  ZcustomEventManager(const ZcustomEventManager&) = delete;
  ZcustomEventManager& operator=(const ZcustomEventManager&) = delete;

  /// The one event of this type, made on first ask; its dispatch state is cleared for a new dispatch.
  ZcustomEvent& getCostomEvent(const std::string& type);

 private:
  ZcustomEventManager() = default;
  ZcustomEventPool _pool;
};
