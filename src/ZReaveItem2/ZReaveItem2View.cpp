#include "ZReaveItem2/ZReaveItem2View.h"

#include "ZReaveItem2/ZReaveItem2One.h"

#include "common/Zsock.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZReaveItem2View& ZReaveItem2View::getInstance() {
  return rt::World::single<ZReaveItem2View>([] { return new ZReaveItem2View(); });
}

ZReaveItem2View::ZReaveItem2View() {
  // The opponent list and the nemesis list are asked for as soon as the screen exists, so both are filled by the
  // time the player first opens it.
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_LIST);
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_ENEMY_LIST);
}

void ZReaveItem2View::show() {}
void ZReaveItem2View::hide() {}
void ZReaveItem2View::moveOut() {}
void ZReaveItem2View::moveIn() {}
void ZReaveItem2View::setAp(const std::string&) {}
void ZReaveItem2View::setDp(const std::string&) {}
void ZReaveItem2View::setHeroNum(const std::string&) {}

void ZReaveItem2View::addToReaveItemSprite(const std::shared_ptr<ZReaveItem2One>& row) { reaveItemSprite->addChild(row); }
void ZReaveItem2View::addToEnemySprite(const std::shared_ptr<ZReaveItem2One>& row) { enemySprite->addChild(row); }
void ZReaveItem2View::addFreshBtn() { reaveItemSprite->addChild(btnRefresh); }
void ZReaveItem2View::refreshReaveItemSprite() {}
void ZReaveItem2View::refreshEnemySprite() {}
void ZReaveItem2View::hideReaveItemUi() {}
void ZReaveItem2View::showReaveItemUi() {}
void ZReaveItem2View::hideEnemyUi() {}
void ZReaveItem2View::showEnemyUi() {}
