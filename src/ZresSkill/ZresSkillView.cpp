#include "ZresSkill/ZresSkillView.h"
#include "runtime/world.h"

ZresSkillView& ZresSkillView::getInstance() {
  return rt::World::single<ZresSkillView>([] { return new ZresSkillView(); });
}

void ZresSkillView::hide() {}
void ZresSkillView::moveOut() {}
void ZresSkillView::moveIn() {}
