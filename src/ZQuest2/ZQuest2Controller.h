#pragma once
// The quest controller: the task draw and its answer. Until the feature is built, the operations that other parts
// call do nothing.

#include <string>
#include <vector>

class ZQuest2Controller {
 public:
  static ZQuest2Controller& getInstance();

  /// Handles a task draw answer, also a failed one and every energy-out result.
  void handleQuest(const std::vector<std::string>& fields);

 private:
  ZQuest2Controller() = default;
};
