/*
 * Fills one ladder row from its text, purely by position.
 */
#include "Zalthetic/ZaltheticEnemyModelOne.h"

#include "common/ZserverFields.h"
#include "config/Zconfig.h"

// The indexes are the wire order, so a value inserted by the server would shift every later one.
void ZaltheticEnemyModelOne::initZaltheticEnemyOne(const std::string& text) {
  const auto v = zfield::split(text, Zconfig::SAPERATOR.level_2);
  orderId = zfield::numberAt<uint32_t>(v, 0);
  puid = zfield::numberAt<uint32_t>(v, 1);
  type = zfield::numberAt<int32_t>(v, 2);
  nickName = zfield::textAt(v, 3);
  level = zfield::numberAt<int32_t>(v, 4);
  onesReward = zfield::numberAt<int32_t>(v, 5);
  apMin = zfield::numberAt<int32_t>(v, 6);
  apMax = zfield::numberAt<int32_t>(v, 7);
}

// Bounds of 120 and 150 read "120~150".
std::string ZaltheticEnemyModelOne::getApDefendDesc() const {
  return std::to_string(apMin) + "~" + std::to_string(apMax);
}
