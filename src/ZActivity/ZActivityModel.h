#pragma once
// The activities. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZActivityModel {
 public:
  static ZActivityModel& getInstance();

  /// Reads the activities of the login push.
  void initZcardlistActivityModel(const std::vector<std::string>& fields);
  /// Removes the cards given up for an activity.
  void deleteOfferObj(const std::vector<std::string>& fields);

 private:
  ZActivityModel() = default;
};
