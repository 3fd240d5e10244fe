#pragma once
// The pool of the player's item cards by instance id. Until the feature is built, the operations that other
// parts call do nothing and the pool stays empty.

#include <memory>
#include <string>
#include <vector>

class ZitemOne;

class ZitemModel {
 public:
  static ZitemModel& getInstance();

  /// The player's card with that instance id, or null.
  [[nodiscard]] std::shared_ptr<ZitemOne> getItemOne(int userItemId) const;
  /// Adds or updates one card per data field (the result field first is skipped); gives the key of the last.
  int addItemPool(const std::vector<std::string>& fields);
  /// Removes the cards whose ids follow the result field.
  void deleteHero(const std::vector<std::string>& fields);
  /// Empties the pool.
  void clearModelData();

 private:
  ZitemModel() = default;
};
