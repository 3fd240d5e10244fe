#pragma once
// The level-up dialog's model. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZuserUpLevelModel {
 public:
  static ZuserUpLevelModel& getInstance();

  /// Reads the level-up push (the fields after the server code) and shows the dialog.
  void initZuserUpLevelModel(const std::vector<std::string>& fields);

 private:
  ZuserUpLevelModel() = default;
};
