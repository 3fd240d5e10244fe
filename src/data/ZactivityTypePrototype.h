#pragma once
// Activity tabs ("activityTypePrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZactivityTypePrototype {
 public:
  int32_t id = 0;    ///< activity type id
  std::string name;  ///< tab title

  /// Makes a record from one table row.
  explicit ZactivityTypePrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZactivityTypePrototype> r);

  /// Records by `id`.
  static inline Zpool<int32_t, ZactivityTypePrototype> activityTypePrototypePool;
};
