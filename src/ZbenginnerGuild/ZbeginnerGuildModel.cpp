#include "ZbenginnerGuild/ZbeginnerGuildModel.h"

ZbeginnerGuildModel& ZbeginnerGuildModel::getInstance() {
  static ZbeginnerGuildModel instance;
  return instance;
}

void ZbeginnerGuildModel::initZbeginnerGuildModel() {}

void ZbeginnerGuildModel::enableReaveItemGuide() {}

void ZbeginnerGuildModel::enableReaveMaterialGuide() {}

void ZbeginnerGuildModel::clearModelData() {}
