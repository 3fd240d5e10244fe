#include "ZmodelManager/ZmodelManager.h"

#include "ZCard2/ZheroCardModel2.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zitem2/ZitemModel.h"
#include "runtime/world.h"

ZmodelManager& ZmodelManager::getInstance() {
  return rt::World::single<ZmodelManager>([] { return new ZmodelManager(); });
}

void ZmodelManager::clearModelData() {
  ZbeginnerGuildModel::getInstance().clearModelData();
  ZheroCardModel2::getInstance().clearModelData();
  Zgate2TaskModel::getInstance().clearModelData();
  ZitemModel::getInstance().clearModelData();
  ZQuest2Model::getInstance().clearModelData();
}
