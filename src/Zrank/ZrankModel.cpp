#include "Zrank/ZrankModel.h"
#include "runtime/world.h"

ZrankModel& ZrankModel::getInstance() {
  return rt::World::single<ZrankModel>([] { return new ZrankModel(); });
}

void ZrankModel::initRankModel(const std::vector<std::string>&) {}
