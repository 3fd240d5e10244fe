#include "ZFriend2/ZfriendModel.h"

ZfriendModel& ZfriendModel::getInstance() {
  static ZfriendModel instance;
  return instance;
}

void ZfriendModel::initZfriendModel(const std::vector<std::string>&) {}
