#pragma once
// The training result popup's model. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZtrainSuccessModel {
 public:
  static ZtrainSuccessModel& getInstance();

  /// Reads the result of an item training.
  void initTrainItemModel(const std::vector<std::string>& fields);

 private:
  ZtrainSuccessModel() = default;
};
