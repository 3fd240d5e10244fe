#pragma once
// The recharge options of the platform.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZorderPrototype {
 public:
  uint32_t id = 0;   ///< option id, sent when an order is created
  int32_t gold = 0;  ///< gold that the option buys
  int32_t rmb = 0;   ///< price in yuan, handed to the platform's payment

  /// Makes a record from one table row.
  explicit ZorderPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZorderPrototype> r);

  /// The option with that id, or null.
  [[nodiscard]] static const ZorderPrototype* getObj(uint32_t id);

  /// Records by `id`.
  static inline Zpool<uint32_t, ZorderPrototype> pool;
};
