#include "ZloginReward/ZloginRewardModel.h"

ZloginRewardModel& ZloginRewardModel::getInstance() {
  static ZloginRewardModel instance;
  return instance;
}

void ZloginRewardModel::initZloginRewardModel(const std::vector<std::string>&) {}

void ZloginRewardModel::openLoginReward(const std::vector<std::string>&) {}
