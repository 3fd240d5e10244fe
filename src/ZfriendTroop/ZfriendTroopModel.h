#pragma once
// Another player's troop. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZfriendTroopModel {
 public:
  static ZfriendTroopModel& getInstance();

  /// Fills the troop of another player and opens its popup.
  void initZfriendTroopModel(const std::vector<std::string>& fields);

 private:
  ZfriendTroopModel() = default;
};
