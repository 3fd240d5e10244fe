#include "ZgateReward/ZgateRewardView.h"

ZgateRewardView& ZgateRewardView::getInstance() {
  static ZgateRewardView instance;
  return instance;
}

void ZgateRewardView::initZgateRewardView(int, int) {}
void ZgateRewardView::show() {}
void ZgateRewardView::hide() {}
void ZgateRewardView::moveOut() {}
void ZgateRewardView::moveIn() {}
