/*
 * Stores the troop's attack and defence bounds as given, without checking that the minimum is the
 * smaller.
 */
#include "ZTroop2/ZTroop2Model.h"

#include "runtime/world.h"

ZTroop2Model& ZTroop2Model::getInstance() {
  return rt::World::single<ZTroop2Model>([] { return new ZTroop2Model(); });
}

void ZTroop2Model::setMinApAndMaxAp(int min, int max) {
  _minAp = min;
  _maxAp = max;
}

void ZTroop2Model::setMinDpAndMaxDp(int min, int max) {
  _minDp = min;
  _maxDp = max;
}
