#pragma once
// The client settings table ("configForClient.json"): run-time values by key.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZconfigForClient {
 public:
  int32_t id = 0;   ///< row id
  std::string key;  ///< setting name
  std::string val;  ///< setting value

  /// Makes a record from one table row.
  explicit ZconfigForClient(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZconfigForClient> r);

  /// The row with that id, or null.
  [[nodiscard]] static const ZconfigForClient* getConfigForClientById(int32_t id);
  /// The row with that key, or null; the caller reads `val`.
  [[nodiscard]] static const ZconfigForClient* getConfigForClientByKey(const std::string& key);

  /// Records by `id`.
  static inline Zpool<int32_t, ZconfigForClient> configForClientPoolById;
  /// Records by `key`.
  static inline Zpool<std::string, ZconfigForClient> configForClientPoolByKey;
};
