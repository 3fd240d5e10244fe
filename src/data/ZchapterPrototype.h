#pragma once
// Quest chapters ("chapterPrototype.json"), filed by battle, then chapter.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZchapterPrototype {
 public:
  uint32_t battleId = 0;    ///< the battle
  uint32_t chapterId = 0;   ///< chapter id within the battle
  std::string chapterName;  ///< name

  /// Makes a record from one table row.
  explicit ZchapterPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZchapterPrototype> r);

  /// The chapter, or null.
  [[nodiscard]] static const ZchapterPrototype* getChapterPrototype(uint32_t battleId, uint32_t chapterId);
  /// The chapters of a battle by chapter id (the pool's own map), or null.
  [[nodiscard]] static const Zpool<uint32_t, ZchapterPrototype>* getChapterList(uint32_t battleId);

  /// Records by `battleId`, then `chapterId`.
  static inline std::map<uint32_t, Zpool<uint32_t, ZchapterPrototype>, std::less<>> chapterPrototypePool;
};
