#include "Zrank/ZrankModel.h"

ZrankModel& ZrankModel::getInstance() {
  static ZrankModel instance;
  return instance;
}

void ZrankModel::initRankModel(const std::vector<std::string>&) {}
