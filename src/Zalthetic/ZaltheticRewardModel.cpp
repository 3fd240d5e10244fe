#include "Zalthetic/ZaltheticRewardModel.h"

ZaltheticRewardModel& ZaltheticRewardModel::getInstance() {
  static ZaltheticRewardModel instance;
  return instance;
}

ZaltheticRewardModel::ZaltheticRewardModel() {
  // The pool is keyed by id, so walking it gives the rows in ascending id.
  for (const auto& [id, record] : ZaltheticRewardPrototype::prototypePool) {
    if (record) modelArr.push_back(std::make_shared<ZaltheticRewardOneModel>(record));
  }
}
