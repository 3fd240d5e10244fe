#include "ZloginReward/ZloginRewardView.h"

ZloginRewardView& ZloginRewardView::getInstance() {
  static ZloginRewardView instance;
  return instance;
}

void ZloginRewardView::hide() {}
void ZloginRewardView::moveOut() {}
void ZloginRewardView::moveIn() {}
