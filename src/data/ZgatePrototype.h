#pragma once
// Gates ("gatePrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZgatePrototype {
 public:
  int32_t gateId = 0;            ///< gate id
  int32_t openLevel = 0;         ///< player level that opens the gate
  int32_t freeRewardGoodId = 0;  ///< the good given for clearing the gate
  int32_t feeRewardGoodId = 0;   ///< the good offered for payment on clearing it
  std::string freeRewardDesc;    ///< text of the free reward
  std::string feeRewardDesc;     ///< text of the paid reward
  std::string gateName;          ///< name
  std::string gateDesc;          ///< description
  std::string img;               ///< picture file name, in the category "hero"

  /// Makes a record from one table row.
  explicit ZgatePrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZgatePrototype> r);

  /// The gate, or null.
  [[nodiscard]] static const ZgatePrototype* getZgatePrototype(int32_t gateId);

  /// Records by `gateId`.
  static inline Zpool<int32_t, ZgatePrototype> gatePrototypePool;
};
