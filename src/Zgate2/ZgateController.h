#pragma once
// The gate controller: the open gates and their cool times, a newly opened gate chapter, entering a gate, and
// the chapter reward's answer.

#include <string>
#include <vector>

class ZgateController {
 public:
  static ZgateController& getInstance();
  ZgateController(const ZgateController&) = delete;
  ZgateController& operator=(const ZgateController&) = delete;

  /// The open gates with their cool times; every open gate's row restarts its countdown.
  void initGate(const std::vector<std::string>& fields);
  /// A newly opened gate chapter: its tasks are filed, it becomes the gate's current chapter and opens.
  void handOpenNewChapter(const std::vector<std::string>& fields);
  /// Opens the task screen on the entered gate's current chapter; any other result shows as a toast.
  void handEnterGateTask(const std::vector<std::string>& fields);
  /// Shows a gate chapter reward.
  void handGetGateReward(const std::vector<std::string>& fields);

 private:
  ZgateController() = default;
};
