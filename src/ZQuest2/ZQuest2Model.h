#pragma once
// The quest pool: battles, chapters and tasks with their progress. Until the feature is built, the operations that
// other parts call do nothing.

#include <string>
#include <vector>

class ZQuest2Model {
 public:
  static ZQuest2Model& getInstance();

  /// Merges a quest list into the pool.
  void initMissionInfo(const std::vector<std::string>& fields);
  /// Merges a new chapter and renews the quest list.
  void handleNewChap(const std::vector<std::string>& fields);
  /// Empties the quest pool.
  void clearModelData();

 private:
  ZQuest2Model() = default;
};
