#include "ZfriendTroop/ZfriendTroopModel.h"

ZfriendTroopModel& ZfriendTroopModel::getInstance() {
  static ZfriendTroopModel instance;
  return instance;
}

void ZfriendTroopModel::initZfriendTroopModel(const std::vector<std::string>&) {}
