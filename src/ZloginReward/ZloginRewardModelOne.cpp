/*
 * Fills a seat record by position and overwrites all four fields, so one record can be refilled in
 * place.
 */
#include "ZloginReward/ZloginRewardModelOne.h"

#include "common/ZserverFields.h"

void ZloginRewardModelOne::initZloginRewardModelOne(const std::vector<std::string>& values) {
  seatId = zfield::numberAt<int>(values, 0);
  moduleId = zfield::numberAt<int>(values, 1);
  rewardId = zfield::numberAt<int>(values, 2);
  isSelect = zfield::numberAt<int>(values, 3);
}
