#pragma once
// The arena statistics. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZaltheticCountModel {
 public:
  static ZaltheticCountModel& getInstance();

  /// Refills the arena statistics popup.
  void initZaltheticModel(const std::vector<std::string>& fields);

 private:
  ZaltheticCountModel() = default;
};
