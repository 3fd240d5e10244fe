#include "ZuserUpLevel/ZuserUpLevelModel.h"

ZuserUpLevelModel& ZuserUpLevelModel::getInstance() {
  static ZuserUpLevelModel instance;
  return instance;
}

void ZuserUpLevelModel::initZuserUpLevelModel(const std::vector<std::string>&) {}
