#pragma once
// The pool of gate tasks. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class Zgate2TaskModel {
 public:
  static Zgate2TaskModel& getInstance();

  /// Creates or renews the gate tasks of the login push.
  void initGate2TaskOnePool(const std::vector<std::string>& fields);
  /// Empties the pool of gate tasks; the current chapter of each gate stays.
  void clearModelData();

 private:
  Zgate2TaskModel() = default;
};
