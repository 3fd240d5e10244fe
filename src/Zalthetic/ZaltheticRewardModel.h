#pragma once
// The arena's exchanges: one row per record of the exchange table, made when the model is first used (the table
// is loaded at start-up, before any arena view exists) and never changed. Rows stand in ascending id, the order
// of the table file. What an exchange needs and gives is the server's to apply; the arena shows its name and text.

#include <memory>
#include <vector>

#include "data/ZaltheticRewardPrototype.h"

class ZaltheticRewardOneModel {
 public:
  explicit ZaltheticRewardOneModel(std::shared_ptr<const ZaltheticRewardPrototype> record)
      : altheticRewardPrototype(std::move(record)) {}

  /// The exchange's record in the table.
  std::shared_ptr<const ZaltheticRewardPrototype> altheticRewardPrototype;
};

class ZaltheticRewardModel {
 public:
  static ZaltheticRewardModel& getInstance();
  ZaltheticRewardModel(const ZaltheticRewardModel&) = delete;
  ZaltheticRewardModel& operator=(const ZaltheticRewardModel&) = delete;

  /// One row per exchange of the table, ascending by id.
  std::vector<std::shared_ptr<ZaltheticRewardOneModel>> modelArr;

 private:
  ZaltheticRewardModel();
};
