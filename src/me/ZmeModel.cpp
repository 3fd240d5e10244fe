#include "me/ZmeModel.h"

#include "config/Zconfig.h"

ZmeModel& ZmeModel::getInstance() {
  static ZmeModel instance;
  return instance;
}

void ZmeModel::handleLoginResult(const std::vector<std::string>&) {}

void ZmeModel::handleHeroCastInfo(const std::vector<std::string>&) {}

int ZmeModel::getPlatformIdWithoutZero() { return Zconfig::platformId == 0 ? 1 : Zconfig::platformId; }
