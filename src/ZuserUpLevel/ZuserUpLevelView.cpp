#include "ZuserUpLevel/ZuserUpLevelView.h"

ZuserUpLevelView& ZuserUpLevelView::getInstance() {
  static ZuserUpLevelView instance;
  return instance;
}

void ZuserUpLevelView::hide() {}
void ZuserUpLevelView::moveOut() {}
void ZuserUpLevelView::moveIn() {}
