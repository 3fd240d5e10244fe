#include "Zgate2Task/Zgate2TaskModel.h"

Zgate2TaskModel& Zgate2TaskModel::getInstance() {
  static Zgate2TaskModel instance;
  return instance;
}

void Zgate2TaskModel::initGate2TaskOnePool(const std::vector<std::string>&) {}

void Zgate2TaskModel::clearModelData() {}
