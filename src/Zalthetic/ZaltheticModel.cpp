#include "Zalthetic/ZaltheticModel.h"

ZaltheticModel& ZaltheticModel::getInstance() {
  static ZaltheticModel instance;
  return instance;
}

void ZaltheticModel::initSelf(const std::vector<std::string>&) {}

void ZaltheticModel::initEnemy(const std::vector<std::string>&) {}
