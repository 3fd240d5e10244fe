#include "ZgateReward/ZgateRewardView.h"

ZgateRewardView& ZgateRewardView::getInstance() {
  static ZgateRewardView instance;
  return instance;
}

void ZgateRewardView::hide() {}
void ZgateRewardView::moveOut() {}
void ZgateRewardView::moveIn() {}
