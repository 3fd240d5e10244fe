#pragma once
// The player's friends. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZfriendModel {
 public:
  static ZfriendModel& getInstance();

  /// Files the friends of the login push.
  void initZfriendModel(const std::vector<std::string>& fields);

 private:
  ZfriendModel() = default;
};
