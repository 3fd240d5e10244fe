#include "ZtrainSuccess/ZtrainSuccessModel.h"

ZtrainSuccessModel& ZtrainSuccessModel::getInstance() {
  static ZtrainSuccessModel instance;
  return instance;
}

void ZtrainSuccessModel::initTrainItemModel(const std::vector<std::string>&) {}
