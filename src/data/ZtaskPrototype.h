#pragma once
// Quest tasks ("taskPrototype.json"), filed by battle, chapter, then task.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZtaskPrototype {
 public:
  uint32_t battleId = 0;   ///< the battle
  uint32_t chapterId = 0;  ///< the chapter
  uint32_t taskId = 0;     ///< task id within the chapter
  std::string taskName;    ///< name
  std::string taskDesc;    ///< description
  uint32_t finishNum = 0;  ///< runs that finish the task

  /// Makes a record from one table row.
  explicit ZtaskPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZtaskPrototype> r);

  /// The task, or null.
  [[nodiscard]] static const ZtaskPrototype* getTaskPrototype(uint32_t battleId, uint32_t chapterId, uint32_t taskId);
  /// The tasks of a chapter by task id (the pool's own map), or null.
  [[nodiscard]] static const Zpool<uint32_t, ZtaskPrototype>* getQuestList(uint32_t battleId, uint32_t chapterId);

  /// Records by `battleId`, then `chapterId`, then `taskId`.
  static inline std::map<uint32_t, std::map<uint32_t, Zpool<uint32_t, ZtaskPrototype>, std::less<>>, std::less<>>
      taskPrototypePool;
};
