/*
 * Reads a candidate record, already split into values, by position.
 */
#include "ZFriend2/ZaddFriend2ModelOne.h"

#include "common/ZserverFields.h"

void ZaddFriend2ModelOne::initZaddFriend2ModelOne(const std::vector<std::string>& values) {
  puid = zfield::numberAt<uint32_t>(values, 0);
  nickName = zfield::textAt(values, 1);
  level = zfield::numberAt<int>(values, 2);
  // The maximum comes before the minimum in the record: values 90 and 60 here are shown as
  // "60~90".
  apMax = zfield::numberAt<int>(values, 3);
  apMin = zfield::numberAt<int>(values, 4);
}

std::string ZaddFriend2ModelOne::getApDesc() const { return std::to_string(apMin) + "~" + std::to_string(apMax); }
