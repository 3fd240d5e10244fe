#pragma once
// The gate controller: the open gates, entering a gate and its chapter rewards. Until the feature is built, the
// operations that other parts call do nothing.

#include <string>
#include <vector>

class ZgateController {
 public:
  static ZgateController& getInstance();

  /// Stores the open gates and their cool times.
  void initGate(const std::vector<std::string>& fields);
  /// Makes a newly opened gate chapter current.
  void handOpenNewChapter(const std::vector<std::string>& fields);
  /// Opens the task screen of an entered gate.
  void handEnterGateTask(const std::vector<std::string>& fields);
  /// Shows a gate chapter reward.
  void handGetGateReward(const std::vector<std::string>& fields);

 private:
  ZgateController() = default;
};
