#pragma once
// Arena exchange rewards ("altheticRewardPrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZaltheticRewardPrototype {
 public:
  int32_t id = 0;         ///< exchange id, sent when the player takes the exchange
  int32_t type = 0;       ///< what it counts: 1 prestige, 2 attack wins, 3 attacks, 4 defence wins
  int32_t needNum = 0;    ///< how much of it one exchange needs
  std::string rewardStr;  ///< the reward, three values joined by the backtick
  std::string name;       ///< name
  std::string desc;       ///< description

  /// Makes a record from one table row.
  explicit ZaltheticRewardPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZaltheticRewardPrototype> r);

  /// The exchange, or null.
  [[nodiscard]] static const ZaltheticRewardPrototype* getZaltheticRewardPrototype(int32_t id);

  /// Records by `id`.
  static inline Zpool<int32_t, ZaltheticRewardPrototype> prototypePool;
};
