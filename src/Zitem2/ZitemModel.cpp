#include "Zitem2/ZitemModel.h"

#include "Zitem2/ZitemOne.h"

ZitemModel& ZitemModel::getInstance() {
  static ZitemModel instance;
  return instance;
}

std::shared_ptr<ZitemOne> ZitemModel::getItemOne(int) const { return nullptr; }

int ZitemModel::addItemPool(const std::vector<std::string>&) { return 1; }

void ZitemModel::deleteHero(const std::vector<std::string>&) {}

void ZitemModel::clearModelData() {}
