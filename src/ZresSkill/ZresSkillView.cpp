#include "ZresSkill/ZresSkillView.h"

ZresSkillView& ZresSkillView::getInstance() {
  static ZresSkillView instance;
  return instance;
}

void ZresSkillView::hide() {}
void ZresSkillView::moveOut() {}
void ZresSkillView::moveIn() {}
