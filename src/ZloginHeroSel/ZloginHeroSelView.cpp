#include "ZloginHeroSel/ZloginHeroSelView.h"
#include "runtime/world.h"

ZloginHeroSelView& ZloginHeroSelView::getInstance() {
  return rt::World::single<ZloginHeroSelView>([] { return new ZloginHeroSelView(); });
}

void ZloginHeroSelView::show(const std::vector<std::string>&) {}

void ZloginHeroSelView::hide() {}
