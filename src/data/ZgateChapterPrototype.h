#pragma once
// Gate chapters ("gateChapterPrototype.json"), filed by gate, then chapter.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZgateChapterPrototype {
 public:
  int32_t gateChapterId = 0;  ///< chapter id within the gate
  std::string chapterName;    ///< name
  int32_t gateId = 0;         ///< the gate

  /// Makes a record from one table row.
  explicit ZgateChapterPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZgateChapterPrototype> r);

  /// The chapters of a gate by chapter id (the pool's own map), or null.
  [[nodiscard]] static const Zpool<int32_t, ZgateChapterPrototype>* getChapterList(int32_t gateId);

  /// Records by `gateId`, then `gateChapterId`.
  static inline std::map<int32_t, Zpool<int32_t, ZgateChapterPrototype>, std::less<>> gateChapterPrototypePool;
};
