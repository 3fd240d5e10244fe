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

  /// Fills the task screen for a task kind (and gate) and opens it as a full screen.
  void popQuestPane(int taskType, int gateId = 0);

 private:
  ZQuest2Controller() = default;
};
