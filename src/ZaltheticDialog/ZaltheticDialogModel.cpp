#include "ZaltheticDialog/ZaltheticDialogModel.h"
#include "runtime/world.h"

ZaltheticDialogModel& ZaltheticDialogModel::getInstance() {
  return rt::World::single<ZaltheticDialogModel>([] { return new ZaltheticDialogModel(); });
}

void ZaltheticDialogModel::initChallengeNotEnoughMsg() {}

void ZaltheticDialogModel::handChallengeArr(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGetRewardMsg(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGetFirstRewardMsg(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGateFailMsg(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGateAsk(const std::vector<std::string>&) {}
