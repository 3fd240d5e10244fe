#include "ZUserInfo2/ZbattleInfoModel.h"

ZbattleInfoModel& ZbattleInfoModel::getInstance() {
  static ZbattleInfoModel instance;
  return instance;
}

void ZbattleInfoModel::initZbattleInfoModel(const std::vector<std::string>&) {}
