/*
 * Forwards two depths of reset to the feature singletons and owns no data of its own. The shallow
 * one, clearModelData, touches five pools; the deep one, clearPlayerData, starts by running the
 * shallow one and then goes through the remaining models, the announcement to the screens and, at
 * the end, the account. A model that gains player data has to be added here by hand, as nothing
 * registers itself.
 */
#include "ZmodelManager/ZmodelManager.h"

#include "ZActivity/ZActivityModel.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZChat2/ZChat2Model.h"
#include "ZFriend2/ZAddFriend2Model.h"
#include "ZFriend2/ZfriendModel.h"
#include "ZHappyDraw/ZHappyDrawController.h"
#include "ZMall2/ZMall2Model.h"
#include "ZMsg2/ZMsg2Model.h"
#include "ZQuest2/ZQuest2Model.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "ZReaveMaterial2/ZReaveMaterial2Model.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "Zalthetic/ZaltheticModel.h"
#include "ZaltheticCount/ZaltheticCountModel.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "Zgate2/ZgateModel.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "Zitem2/ZitemModel.h"
#include "ZloginReward/ZloginRewardModel.h"
#include "Zrank/ZrankModel.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

ZmodelManager& ZmodelManager::getInstance() {
  // The lambda stands inside a member function, which gives it access to the private constructor.
  return rt::World::single<ZmodelManager>([] { return new ZmodelManager(); });
}

void ZmodelManager::clearModelData() {
  ZbeginnerGuildModel::getInstance().clearModelData();
  ZheroCardModel2::getInstance().clearModelData();
  Zgate2TaskModel::getInstance().clearModelData();
  ZitemModel::getInstance().clearModelData();
  ZQuest2Model::getInstance().clearModelData();
}

void ZmodelManager::clearPlayerData() {
  // Runs the shallow reset first, so a pool added there is covered here too and needs no second
  // line.
  clearModelData();
  ZTroop2Hero::removeAll();
  ZMsg2Model::getInstance().clearModelData();
  ZfriendModel::getInstance().clearModelData();
  ZAddFriend2Model::getInstance().clearModelData();
  ZChat2Model::getInstance().clearModelData();
  ZMall2Model::getInstance().clearModelData();
  ZActivityModel::getInstance().clearModelData();
  ZloginRewardModel::getInstance().clearModelData();
  // The two draw boards are members of their controller and not singletons, so each is cleared
  // through it.
  ZHappyDrawController& draw = ZHappyDrawController::getInstance();
  draw.goldModel.clearModelData();
  draw.silverModel.clearModelData();
  ZaltheticModel::getInstance().clearModelData();
  ZaltheticCountModel::getInstance().clearModelData();
  ZrankModel::getInstance().clearModelData();
  ZReaveItem2Model::getInstance().clearModelData();
  ZReaveMaterial2Model::getInstance().clearModelData();
  // The plunder rows and the book states and fragment chosen of the mixing screen belong to the account too.
  dispatch(PLAYER_DATA_CLEAR);
  // The gates opened and the chapters reached belong to the account that logged in.
  ZgateModel::getInstance().clearModelData();
  // A step of its own besides the clearModelData this model already had above; the reset that the
  // server asks for does not take it.
  Zgate2TaskModel::getInstance().nowChapterPool.clear();
  ZmeModel::getInstance().clearAccount();
}
