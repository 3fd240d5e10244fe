#include "ZQuest2/ZQuest2Model.h"

ZQuest2Model& ZQuest2Model::getInstance() {
  static ZQuest2Model instance;
  return instance;
}

void ZQuest2Model::initMissionInfo(const std::vector<std::string>&) {}

void ZQuest2Model::handleNewChap(const std::vector<std::string>&) {}

void ZQuest2Model::clearModelData() {}
