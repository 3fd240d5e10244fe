#pragma once
// The training result popup's controller. Until the feature is built, the operations that other parts call do
// nothing.

#include <string>
#include <vector>

class ZtrainSuccessController {
 public:
  static ZtrainSuccessController& getInstance();

  /// Shows the result of a hero training.
  void handShow(const std::vector<std::string>& fields);

 private:
  ZtrainSuccessController() = default;
};
