#pragma once
// The activities controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZActivityController {
 public:
  static ZActivityController& getInstance();

  /// Announces a claimed activity reward.
  void draw(const std::vector<std::string>& fields);

 private:
  ZActivityController() = default;
};
