#include "ZtrainSuccess/ZtrainSuccessModel.h"
#include "runtime/world.h"

ZtrainSuccessModel& ZtrainSuccessModel::getInstance() {
  return rt::World::single<ZtrainSuccessModel>([] { return new ZtrainSuccessModel(); });
}

void ZtrainSuccessModel::initTrainItemModel(const std::vector<std::string>&) {}
