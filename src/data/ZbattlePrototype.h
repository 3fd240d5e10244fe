#pragma once
// Quest battles ("battlePrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZbattlePrototype {
 public:
  uint32_t battleId = 0;   ///< battle id
  std::string battleName;  ///< name

  /// Makes a record from one table row.
  explicit ZbattlePrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZbattlePrototype> r);

  /// The battle, or null.
  [[nodiscard]] static const ZbattlePrototype* getBattlePrototype(uint32_t battleId);

  /// Records by `battleId`.
  static inline Zpool<uint32_t, ZbattlePrototype> battlePrototypePool;
};
