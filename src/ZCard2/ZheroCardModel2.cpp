#include "ZCard2/ZheroCardModel2.h"

ZheroCardModel2& ZheroCardModel2::getInstance() {
  static ZheroCardModel2 instance;
  return instance;
}

void ZheroCardModel2::initHeroPool(const std::vector<std::string>&) {}

void ZheroCardModel2::clearModelData() {}
