#include "ZCardList2/ZCardList2Model.h"
#include "runtime/world.h"

ZCardList2Model& ZCardList2Model::getInstance() {
  return rt::World::single<ZCardList2Model>([] { return new ZCardList2Model(); });
}

void ZCardList2Model::initCardListModel(unsigned, const std::vector<std::string>&) {}
