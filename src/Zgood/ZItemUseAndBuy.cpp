#include "Zgood/ZItemUseAndBuy.h"

ZItemUseAndBuy& ZItemUseAndBuy::getInstance() {
  static ZItemUseAndBuy instance;
  return instance;
}

void ZItemUseAndBuy::render(const std::string&, int) {}

void ZItemUseAndBuy::show() {}

void ZItemUseAndBuy::hide() {}
void ZItemUseAndBuy::moveOut() {}
void ZItemUseAndBuy::moveIn() {}
