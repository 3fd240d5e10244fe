#include "Zgate2Task/Zgate2TaskModel.h"

Zgate2TaskModel& Zgate2TaskModel::getInstance() {
  static Zgate2TaskModel instance;
  return instance;
}

void Zgate2TaskModel::initGate2TaskOnePool(const std::vector<std::string>&) {}

void Zgate2TaskModel::clearModelData() {}

Zgate2TaskOne* Zgate2TaskModel::getZgate2TaskOne(int, int, int) { return nullptr; }

int Zgate2TaskModel::getNowChapter(int) const { return 1; }

bool Zgate2TaskModel::isFinishFourTask(int, int) const { return false; }
