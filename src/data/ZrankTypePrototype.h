#pragma once
// Ranking tabs ("rankTypePrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZrankTypePrototype {
 public:
  int32_t id = 0;              ///< ranking kind of the tab
  std::string name;            ///< tab title
  std::string rankPrefixDesc;  ///< label of a ranking's value

  /// Makes a record from one table row.
  explicit ZrankTypePrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZrankTypePrototype> r);

  /// The ranking tab, or null.
  [[nodiscard]] static const ZrankTypePrototype* getObj(int32_t id);

  /// Records by `id`.
  static inline Zpool<int32_t, ZrankTypePrototype> pool;
};
