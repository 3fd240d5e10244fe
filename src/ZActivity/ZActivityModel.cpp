#include "ZActivity/ZActivityModel.h"

ZActivityModel& ZActivityModel::getInstance() {
  static ZActivityModel instance;
  return instance;
}

void ZActivityModel::initZcardlistActivityModel(const std::vector<std::string>&) {}

void ZActivityModel::deleteOfferObj(const std::vector<std::string>&) {}
