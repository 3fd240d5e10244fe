#include "Zfilter2/ZfilterModel.h"

#include "config/Zconfig.h"
#include "runtime/world.h"

ZfilterModel& ZfilterModel::getInstance() {
  return rt::World::single<ZfilterModel>([] { return new ZfilterModel(); });
}

ZfilterModel::ZfilterModel() {
  _trainFilter.resetTrainFilteModelOne(Zconfig::CARD_TYPE_HERO, Zconfig::CARD_FILTER_TRAIN_TYPE);
}
