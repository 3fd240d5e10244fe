/*
 * Holds the seven counters of the arena record and turns them into the popup's texts. Both
 * writers, initZaltheticModel() and clearModelData(), set all counters first and then dispatch one
 * change event, so a listener that reads the getters sees one complete record.
 */
#include "ZaltheticCount/ZaltheticCountModel.h"

#include <cmath>

#include "ZEvent/ZEvent.h"
#include "common/Zsaturate.h"
#include "common/ZserverFields.h"
#include "common/ZstringSplit.h"
#include "config/ZconfigColor.h"
#include "runtime/world.h"

namespace {

// The result carries colour markup, so a text that contains it has to be shown as rich text.
std::string red(int32_t value) {
  return ZstringSplit::getColorHtmlText(std::to_string(value), ZconfigColor::TRAIN_SUCCESS_COLOR);
}

}  // namespace

ZaltheticCountModel& ZaltheticCountModel::getInstance() {
  return rt::World::single<ZaltheticCountModel>([] { return new ZaltheticCountModel(); });
}

// Position decides the meaning: index 0 is skipped and 1 to 7 map to the members in this order.
// The event must stay last, or listeners would read a mix of old and new values.
void ZaltheticCountModel::initZaltheticModel(const std::vector<std::string>& fields) {
  attackNum = zfield::numberAt<int32_t>(fields, 1);
  attackWinNum = zfield::numberAt<int32_t>(fields, 2);
  defendNum = zfield::numberAt<int32_t>(fields, 3);
  defendWinNum = zfield::numberAt<int32_t>(fields, 4);
  orderRecord = zfield::numberAt<int32_t>(fields, 5);
  attackWinRecord = zfield::numberAt<int32_t>(fields, 6);
  defendWinRecord = zfield::numberAt<int32_t>(fields, 7);
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

// 2 of 3 gives 66.67 and so 66. The zero check avoids 0/0 for a player without fights. The result
// is not capped: 3 wins of 2 tries would read 150.
int ZaltheticCountModel::rate(int32_t wins, int32_t tries) {
  if (tries == 0) return 0;
  const double r = double(wins) / double(tries) * 100.0;
  if (!std::isfinite(r)) return 0;
  return zsat::toInt<int>(r);
}

std::string ZaltheticCountModel::getOrderRecordStr() const { return "最高排名记录：" + red(orderRecord) + "名"; }
std::string ZaltheticCountModel::getAttackRecordStr() const {
  return "最高攻击连胜记录：" + red(attackWinRecord) + "连胜";
}
std::string ZaltheticCountModel::getDefendRecordStr() const {
  return "最高防守连胜记录：" + red(defendWinRecord) + "连胜";
}
std::string ZaltheticCountModel::getAttackWinRateStr() const {
  return "攻击胜率：" + std::to_string(rate(attackWinNum, attackNum)) + "%";
}
std::string ZaltheticCountModel::getAttackNumStr() const { return "攻击次数：" + std::to_string(attackNum); }
std::string ZaltheticCountModel::getAttackWinNumStr() const { return "攻击胜利次数：" + std::to_string(attackWinNum); }
std::string ZaltheticCountModel::getDefendWinRateStr() const {
  return "防守成功率：" + std::to_string(rate(defendWinNum, defendNum)) + "%";
}
std::string ZaltheticCountModel::getDefendNumStr() const { return "被攻击次数：" + std::to_string(defendNum); }
std::string ZaltheticCountModel::getDefendWinNumStr() const { return "防守成功次数：" + std::to_string(defendWinNum); }

// The dispatch makes an existing popup replace the old account's numbers by zeros.
void ZaltheticCountModel::clearModelData() {
  attackNum = attackWinNum = defendNum = defendWinNum = 0;
  orderRecord = attackWinRecord = defendWinRecord = 0;
  dispatchEvent(ZEvent::getInstance().getEventChange());
}
