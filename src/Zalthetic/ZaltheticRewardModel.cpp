#include "Zalthetic/ZaltheticRewardModel.h"
#include "runtime/world.h"

ZaltheticRewardModel& ZaltheticRewardModel::getInstance() {
  return rt::World::single<ZaltheticRewardModel>([] { return new ZaltheticRewardModel(); });
}

ZaltheticRewardModel::ZaltheticRewardModel() {
  // The pool is keyed by id, so walking it gives the rows in ascending id.
  for (const auto& [id, record] : ZaltheticRewardPrototype::prototypePool) {
    if (record) modelArr.push_back(std::make_shared<ZaltheticRewardOneModel>(record));
  }
}
