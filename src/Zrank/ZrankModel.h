#pragma once
// The rankings. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZrankModel {
 public:
  static ZrankModel& getInstance();

  /// Reads the leaderboards and opens the ranking screen.
  void initRankModel(const std::vector<std::string>& fields);

 private:
  ZrankModel() = default;
};
