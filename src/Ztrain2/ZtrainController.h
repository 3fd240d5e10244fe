#pragma once
// The training and rebirth controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZtrainController {
 public:
  static ZtrainController& getInstance();

  /// Reads the sacrifice candidates of a training.
  void handSelHeroOfter(const std::vector<std::string>& fields);
  /// Reads what a rebirth needs.
  void handEnterTurnData(const std::vector<std::string>& fields);
  /// Handles a rebirth.
  void handTurnSuccess(const std::vector<std::string>& fields);

 private:
  ZtrainController() = default;
};
