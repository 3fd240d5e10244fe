#include "ZCard2/ZcardView2.h"

#include "ZCard2/ZcardModelInterface.h"

ZcardView2& ZcardView2::getInstance() {
  static ZcardView2 instance;
  return instance;
}

void ZcardView2::showCard(const std::shared_ptr<ZcardModelInterface>&, int) {}

void ZcardView2::hide() {}
void ZcardView2::moveOut() {}
void ZcardView2::moveIn() {}
