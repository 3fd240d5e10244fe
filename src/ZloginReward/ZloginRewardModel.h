#pragma once
// The daily login reward board. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZloginRewardModel {
 public:
  static ZloginRewardModel& getInstance();

  /// Reads the board and shows it when draws are left.
  void initZloginRewardModel(const std::vector<std::string>& fields);
  /// Reveals an opened reward.
  void openLoginReward(const std::vector<std::string>& fields);

 private:
  ZloginRewardModel() = default;
};
