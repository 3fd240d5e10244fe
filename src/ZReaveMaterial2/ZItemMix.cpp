#include "ZReaveMaterial2/ZItemMix.h"

ZItemMix& ZItemMix::getInstance() {
  static ZItemMix instance;
  return instance;
}

void ZItemMix::handleAllBookInfo(const std::vector<std::string>&) {}

void ZItemMix::handleItemGet(const std::vector<std::string>&) {}

void ZItemMix::setMixStart(int) {}

void ZItemMix::rerender() {}

void ZItemMix::show() {}
void ZItemMix::hide() {}
void ZItemMix::moveOut() {}
void ZItemMix::moveIn() {}
