#include "ZFriend2/ZfriendModel.h"
#include "runtime/world.h"

ZfriendModel& ZfriendModel::getInstance() {
  return rt::World::single<ZfriendModel>([] { return new ZfriendModel(); });
}

void ZfriendModel::initZfriendModel(const std::vector<std::string>&) {}
