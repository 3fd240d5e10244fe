#include "ZaltheticCount/ZaltheticCountModel.h"

ZaltheticCountModel& ZaltheticCountModel::getInstance() {
  static ZaltheticCountModel instance;
  return instance;
}

void ZaltheticCountModel::initZaltheticModel(const std::vector<std::string>&) {}
