/*
 * Reads a friend's values by their position in the record and formats its two ranges. The record
 * carries each maximum before its minimum, while the texts put the minimum first: 25 then 10 reads
 * "10~25".
 */
#include "ZFriend2/ZfriendModelOne.h"

#include "common/ZserverFields.h"

void ZfriendModelOne::initZfriendModelOne(const std::vector<std::string>& values) {
  puid = zfield::numberAt<uint32_t>(values, 0);
  nickName = zfield::textAt(values, 1);
  level = zfield::numberAt<int>(values, 2);
  apMax = zfield::numberAt<int>(values, 3);
  apMin = zfield::numberAt<int>(values, 4);
  defendMax = zfield::numberAt<int>(values, 5);
  defendMin = zfield::numberAt<int>(values, 6);
}

std::string ZfriendModelOne::getApDesc() const { return std::to_string(apMin) + "~" + std::to_string(apMax); }

std::string ZfriendModelOne::getDefendDesc() const {
  return std::to_string(defendMin) + "~" + std::to_string(defendMax);
}
