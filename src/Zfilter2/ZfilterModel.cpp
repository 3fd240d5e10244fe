#include "Zfilter2/ZfilterModel.h"

#include "config/Zconfig.h"
#include "runtime/world.h"

ZfilterModel& ZfilterModel::getInstance() {
  return rt::World::single<ZfilterModel>([] { return new ZfilterModel(); });
}

ZfilterModel::ZfilterModel() : _nowCardFilterId(Zconfig::CARD_TYPE_HERO) {
  _trainFilter.resetTrainFilteModelOne(Zconfig::CARD_TYPE_HERO, Zconfig::CARD_FILTER_TRAIN_TYPE);
  for (int type = Zconfig::CARD_TYPE_HERO; type <= Zconfig::CARD_TYPE_SKY_BOOK; ++type)
    _cardFilterPool[type].resetZfilterModelOne(type, Zconfig::CARD_FILTER_MYCARD_TYPE);
}

ZfilterModelOne& ZfilterModel::getNowCardZfilter() {
  auto [it, made] = _cardFilterPool.try_emplace(_nowCardFilterId);
  if (made) it->second.resetZfilterModelOne(_nowCardFilterId, Zconfig::CARD_FILTER_MYCARD_TYPE);
  return it->second;
}
