#pragma once
// The quest pool: what the server says of the player's quest ladder (each task's difficulty, progress and energy
// cost), merged from the quest pushes, and the rule that picks the player's current battle and chapter from it.
// Names and descriptions stay in the data tables; the pool holds only the player's own values.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/events.h"

// One task of the pool.
struct ZQuest2Mission {
  uint32_t difficulty = 0;
  uint32_t progress = 0;  ///< per cent of the task done, 0 to 100
  uint32_t energy = 0;    ///< the energy that one draw of the task costs
};

// The quest pool announces NEW_CHAPTER on itself after a new chapter was merged; the task screen subscribes.
class ZQuest2Model : public rt::EventDispatcher {
 public:
  using TaskMap = std::map<uint32_t, ZQuest2Mission>;
  using ChapterMap = std::map<uint32_t, TaskMap>;
  using BattleMap = std::map<uint32_t, ChapterMap>;

  /// Dispatched after handleNewChap merged a new chapter: the task screen goes back to quest mode at its top.
  static constexpr const char* NEW_CHAPTER = "questNewChapter";

  static ZQuest2Model& getInstance();

  /// Merges the battles of a quest message (field 0 the result, then one battle per field) into the pool and
  /// picks the current battle and chapter. A message whose result is not 0 changes nothing.
  void initMissionInfo(const std::vector<std::string>& fields);
  /// A new chapter: merges as initMissionInfo does, then announces NEW_CHAPTER.
  void handleNewChap(const std::vector<std::string>& fields);
  /// The pool entry of one task, or null.
  [[nodiscard]] ZQuest2Mission* getMissionInfoPool(uint32_t battleId, uint32_t chapterId, uint32_t taskId);
  /// Empties the pool; the current battle and chapter of the account stay.
  void clearModelData();

  /// Battle id to chapter id to task id to its entry, walked in ascending order.
  BattleMap myQuestList;

 private:
  ZQuest2Model() = default;
  void _mergeBattle(const std::string& record);
  void _pickCurrentChapter();
};
