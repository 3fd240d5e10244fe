/*
 * Counts enter the map through setGoodNum, which stores before it dispatches, so a listener that
 * reads back gets the new number. Reading uses find, so asking about an unknown good adds no
 * entry.
 */
#include "ZMall2/ZMall2Model.h"

#include "ZcustomEvent2/ZcustomEvent.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZMall2Model& ZMall2Model::getInstance() {
  return rt::World::single<ZMall2Model>([] { return new ZMall2Model(); });
}

int ZMall2Model::getGoodNum(int goodId) const {
  const auto it = _goodNumPool.find(goodId);
  return it == _goodNumPool.end() ? 0 : it->second;
}

void ZMall2Model::setGoodNum(int goodId, int num, Notify notify) {
  _goodNumPool[goodId] = num;
  if (notify == Notify::Yes) _notify();
}

void ZMall2Model::addOneGood(int goodId, Notify notify) { setGoodNum(goodId, getGoodNum(goodId) + 1, notify); }

void ZMall2Model::initPropMall(const std::vector<std::string>& fields) {
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::vector<std::string> row = zfield::split(fields[i], Zconfig::SAPERATOR.level_2);
    // Rows are stored silently, so a list of 30 goods gives one dispatch after the loop instead of
    // 30. Goods the list doesn't name keep their count.
    setGoodNum(zfield::numberAt<int>(row, 0), zfield::numberAt<int>(row, 1), Notify::No);
  }
  _notify();
}

void ZMall2Model::_notify() { dispatchEvent(ZcustomEvent::getCustomEvent(ZcustomEvent::MALL_GOOD_NUM_CHG)); }

void ZMall2Model::clearModelData() {
  _goodNumPool.clear();
  _notify();
}
