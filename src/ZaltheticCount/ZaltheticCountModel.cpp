#include "ZaltheticCount/ZaltheticCountModel.h"
#include "runtime/world.h"

ZaltheticCountModel& ZaltheticCountModel::getInstance() {
  return rt::World::single<ZaltheticCountModel>([] { return new ZaltheticCountModel(); });
}

void ZaltheticCountModel::initZaltheticModel(const std::vector<std::string>&) {}
