#include "ZNickSet/ZNickSet.h"

ZNickSet& ZNickSet::getInstance() {
  static ZNickSet instance;
  return instance;
}

void ZNickSet::handleSetNick(const std::vector<std::string>&) {}

void ZNickSet::hide() {}
