#pragma once
// One seat of the login reward board: the seat, what it holds and whether it is open already.

#include <string>
#include <vector>

class ZloginRewardModelOne {
 public:
  /// Fills the seat from its four values: seat, kind of reward, reward id, open flag. A missing value or one
  /// that is no number reads as 0.
  void initZloginRewardModelOne(const std::vector<std::string>& values);

  int seatId = 0;
  /// LOGIN_REWARD_MODULE_ID_TURN_DAN (a good), _HERO (a hero card) or _ITEM (an item card) of Zconfig.
  int moduleId = 0;
  /// The good id, hero prototype id or item prototype id.
  int rewardId = 0;
  /// 1 when the seat is open.
  int isSelect = 0;
};
