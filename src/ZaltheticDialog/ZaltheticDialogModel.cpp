#include "ZaltheticDialog/ZaltheticDialogModel.h"

ZaltheticDialogModel& ZaltheticDialogModel::getInstance() {
  static ZaltheticDialogModel instance;
  return instance;
}

void ZaltheticDialogModel::initChallengeNotEnoughMsg() {}

void ZaltheticDialogModel::handChallengeArr(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGetRewardMsg(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGetFirstRewardMsg(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGateFailMsg(const std::vector<std::string>&) {}

void ZaltheticDialogModel::handGateAsk(const std::vector<std::string>&) {}
