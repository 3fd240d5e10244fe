#pragma once
// Tabs of the card catalogue ("cardListPrototype.json"); one tab per record, by id.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZcardListPrototype {
 public:
  int32_t id = 0;         ///< tab id and order
  std::string name;       ///< tab title
  int32_t tableType = 0;  ///< 1 heroes, 2 items, 3 restraint skills
  int32_t srvCode = 0;    ///< the server code of the push that fills the tab

  /// Makes a record from one table row.
  explicit ZcardListPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZcardListPrototype> r);

  /// Records by `id`.
  static inline Zpool<int32_t, ZcardListPrototype> pool;
};
