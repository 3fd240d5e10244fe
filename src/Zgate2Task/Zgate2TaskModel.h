#pragma once
// The pool of gate tasks. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class Zgate2TaskOne;

class Zgate2TaskModel {
 public:
  static Zgate2TaskModel& getInstance();

  /// Creates or renews the gate tasks of the login push.
  void initGate2TaskOnePool(const std::vector<std::string>& fields);
  /// Empties the pool of gate tasks; the current chapter of each gate stays.
  void clearModelData();
  /// The player's task of a gate chapter, or null.
  [[nodiscard]] Zgate2TaskOne* getZgate2TaskOne(int gateId, int chapterId, int taskId);
  /// The gate's current chapter, 1 when none is recorded.
  [[nodiscard]] int getNowChapter(int gateId) const;
  /// True when tasks 1 to 4 of the chapter are all done.
  [[nodiscard]] bool isFinishFourTask(int gateId, int chapterId) const;

 private:
  Zgate2TaskModel() = default;
};
