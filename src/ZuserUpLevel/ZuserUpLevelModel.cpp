/*
 * Copies a level-up push into the public values by fixed position, then dispatches the change
 * event so that a listener can fetch the finished texts. The event comes last because the listener
 * reads the values while handling it.
 */
#include "ZuserUpLevel/ZuserUpLevelModel.h"

#include "ZEvent/ZEvent.h"
#include "common/ZserverFields.h"
#include "runtime/world.h"

namespace {

// With 50 before and 55 now, the label is followed by 50, the arrow and 55. No colour markup is
// added, so the result can be shown as plain text.
std::string change(const char* label, int32_t before, int32_t now) {
  return std::string(label) + std::to_string(before) + "→" + std::to_string(now);
}

}  // namespace

ZuserUpLevelModel& ZuserUpLevelModel::getInstance() {
  return rt::World::single<ZuserUpLevelModel>([] { return new ZuserUpLevelModel(); });
}

void ZuserUpLevelModel::initZuserUpLevelModel(const std::vector<std::string>& fields) {
  // Data field i stands at index i: the result comes first. Field 2, the level-exp maximum, is the account's.
  const auto at = [&fields](std::size_t i) { return zfield::numberAt<int32_t>(fields, i); };
  // The order is that of the push, not of the pairs: new values at 1 and 3 to 6, rewards at 7 and
  // 8, old values at 9 to 12. The new energy maximum at 1 therefore pairs with the old one at 11.
  maxEnergyNow = at(1);
  levelNow = at(3);
  baseApNow = at(4);
  baseDefendNow = at(5);
  maxFriendNow = at(6);
  rewardSilver = at(7);
  rewardGold = at(8);
  baseApSrc = at(9);
  baseDefendSrc = at(10);
  maxEnergySrc = at(11);
  maxFriendSrc = at(12);
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

std::string ZuserUpLevelModel::getLevelStr() const { return "恭喜主人达到等级" + std::to_string(levelNow); }
std::string ZuserUpLevelModel::getBaseApDesc() const { return change("基础攻击力：", baseApSrc, baseApNow); }
std::string ZuserUpLevelModel::getBaseDefendDesc() const {
  return change("基础防御力：", baseDefendSrc, baseDefendNow);
}
std::string ZuserUpLevelModel::getEnergyMaxDesc() const { return change("精力最大值：", maxEnergySrc, maxEnergyNow); }
std::string ZuserUpLevelModel::getFriendNumDesc() const { return change("最大好友数量：", maxFriendSrc, maxFriendNow); }
std::string ZuserUpLevelModel::getRewardSilverDesc() const { return std::to_string(rewardSilver); }
std::string ZuserUpLevelModel::getRewardGoldDesc() const { return std::to_string(rewardGold); }
