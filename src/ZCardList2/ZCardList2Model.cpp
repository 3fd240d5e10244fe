#include "ZCardList2/ZCardList2Model.h"

ZCardList2Model& ZCardList2Model::getInstance() {
  static ZCardList2Model instance;
  return instance;
}

void ZCardList2Model::initCardListModel(unsigned, const std::vector<std::string>&) {}
