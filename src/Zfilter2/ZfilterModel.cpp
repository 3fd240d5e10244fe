/*
 * Fills the star filters once, in the constructor, and afterwards hands out references into them,
 * so flags changed through a getter are the ones the next list build reads. Both per-type pools
 * are read through pick, which substitutes the hero filter for a missing type.
 */
#include "Zfilter2/ZfilterModel.h"

#include "config/Zconfig.h"
#include "runtime/world.h"

ZfilterModel& ZfilterModel::getInstance() {
  return rt::World::single<ZfilterModel>([] { return new ZfilterModel(); });
}

ZfilterModel::ZfilterModel() : _nowCardFilterId(Zconfig::CARD_TYPE_HERO) { resetCardFilterPool(); }

void ZfilterModel::resetCardFilterPool() {
  for (int type = Zconfig::CARD_TYPE_HERO; type <= Zconfig::CARD_TYPE_SKY_BOOK; ++type) {
    _cardFilterPool[type].resetZfilterModelOne(type, Zconfig::CARD_FILTER_MYCARD_TYPE);
    _troopCardFilterPool[type].resetZfilterModelOne(type, Zconfig::CARD_FILTER_TROOP_TYPE);
  }
  _trainFilter.resetTrainFilteModelOne(Zconfig::CARD_TYPE_HERO, Zconfig::CARD_FILTER_TRAIN_TYPE);
}

ZfilterModelOne& ZfilterModel::pick(std::map<int, ZfilterModelOne>& pool, int cardType) {
  // Book fragments and unknown types have no filter of their own; reading one never makes a new filter.
  const auto it = pool.find(cardType);
  // The fallback uses at, which throws when the hero entry is absent, so the pools must be filled
  // before the first pick.
  return it != pool.end() ? it->second : pool.at(Zconfig::CARD_TYPE_HERO);
}

ZfilterModelOne& ZfilterModel::getNowCardZfilter() { return pick(_cardFilterPool, _nowCardFilterId); }

ZfilterModelOne& ZfilterModel::getTroopFilter(int cardType) { return pick(_troopCardFilterPool, cardType); }
