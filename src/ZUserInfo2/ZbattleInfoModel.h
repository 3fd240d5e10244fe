#pragma once
// The player's battle statistics. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZbattleInfoModel {
 public:
  static ZbattleInfoModel& getInstance();

  /// Reads the battle statistics.
  void initZbattleInfoModel(const std::vector<std::string>& fields);

 private:
  ZbattleInfoModel() = default;
};
