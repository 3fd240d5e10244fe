#include "ZloginHeroSel/ZloginHeroSelView.h"

ZloginHeroSelView& ZloginHeroSelView::getInstance() {
  static ZloginHeroSelView instance;
  return instance;
}

void ZloginHeroSelView::show(const std::vector<std::string>&) {}

void ZloginHeroSelView::hide() {}
