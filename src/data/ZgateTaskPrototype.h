#pragma once
// Gate tasks ("gateTaskPrototype.json"), filed by gate, chapter, then task.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZgateTaskPrototype {
 public:
  int32_t gateTaskId = 0;        ///< task id within the chapter
  std::string taskName;          ///< name
  std::string taskDesc;          ///< description
  int32_t gateId = 0;            ///< the gate
  int32_t gateChapterId = 0;     ///< the chapter
  int32_t finishNum = 0;         ///< runs that finish the task
  uint32_t coolTime = 0;         ///< seconds of rest after a run
  int32_t needEnergy = 0;        ///< energy that one run takes
  int32_t rewardExp = 0;         ///< experience that one run gives
  int32_t freeRewardGoodId = 0;  ///< free reward good of the chapter
  int32_t feeRewardGoodId = 0;   ///< paid reward good of the chapter
  int32_t maxDefend = 0;         ///< maximum defence
  int32_t minDefend = 0;         ///< minimum defence
  std::string restraintSkillId;  ///< restraint skill ids joined by "|", or empty
  std::string img;               ///< picture file name, or empty
  int32_t hid = 0;               ///< hero prototype id, or 0

  /// Makes a record from one table row.
  explicit ZgateTaskPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZgateTaskPrototype> r);

  /// The gate task, or null.
  [[nodiscard]] static const ZgateTaskPrototype* getZgateTaskPrototype(int32_t gateId, int32_t gateChapterId,
                                                                       int32_t gateTaskId);
  /// The tasks of a gate chapter by task id (the pool's own map), or null.
  [[nodiscard]] static const Zpool<int32_t, ZgateTaskPrototype>* getGateTaskList(int32_t gateId, int32_t gateChapterId);

 private:
  friend class Zprototype;
  /// Records by `gateId`, then `gateChapterId`, then `gateTaskId`.
  static inline std::map<int32_t, std::map<int32_t, Zpool<int32_t, ZgateTaskPrototype>, std::less<>>, std::less<>> pool;
};
