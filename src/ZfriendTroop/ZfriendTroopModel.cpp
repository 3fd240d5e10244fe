#include "ZfriendTroop/ZfriendTroopModel.h"
#include "runtime/world.h"

ZfriendTroopModel& ZfriendTroopModel::getInstance() {
  return rt::World::single<ZfriendTroopModel>([] { return new ZfriendTroopModel(); });
}

void ZfriendTroopModel::initZfriendTroopModel(const std::vector<std::string>&) {}
