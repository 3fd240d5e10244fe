#pragma once
// The arena model. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZaltheticModel {
 public:
  static ZaltheticModel& getInstance();

  /// Reads the player's own arena data.
  void initSelf(const std::vector<std::string>& fields);
  /// Reads the arena opponents and opens the arena screen.
  void initEnemy(const std::vector<std::string>& fields);

 private:
  ZaltheticModel() = default;
};
