#pragma once
// The quest controller: opens the task screen, and handles the task draw's answer (not built yet: the answer
// does nothing until it is).

#include <string>
#include <vector>

class ZQuest2One;

class ZQuest2Controller {
 public:
  static ZQuest2Controller& getInstance();

  /// Handles a task draw answer, also a failed one and every energy-out result.
  void handleQuest(const std::vector<std::string>& fields);

  /// Fills the task screen for a task kind (and gate) and opens it as a full screen.
  void popQuestPane(int taskType, int gateId = 0);

  /// The panel whose draw ran last; null before the first draw.
  ZQuest2One* luckyObj = nullptr;

 private:
  ZQuest2Controller() = default;
};
