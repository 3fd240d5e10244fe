/*
 * Hands out the one shared model and resets its remembered id to 0, the starting value.
 */
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "runtime/world.h"

ZReaveItem2Model& ZReaveItem2Model::getInstance() {
  return rt::World::single<ZReaveItem2Model>([] { return new ZReaveItem2Model(); });
}

void ZReaveItem2Model::clearModelData() { _puid = 0; }
