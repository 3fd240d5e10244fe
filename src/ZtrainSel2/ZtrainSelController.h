#pragma once
// The sacrifice list's controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZtrainSelController {
 public:
  static ZtrainSelController& getInstance();

  /// Handles a hero training.
  void handTrainHeroSuccess(const std::vector<std::string>& fields);
  /// Handles an item training.
  void handTrainItemSuccess(const std::vector<std::string>& fields);

 private:
  ZtrainSelController() = default;
};
