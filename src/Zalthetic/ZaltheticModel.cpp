/*
 * Keeps the last arena state the server sent and announces each part with its own event. The own
 * values and the ladder arrive in separate messages and are replaced independently, so one can be
 * newer than the other. The text getters format the stored values at each call.
 */
#include "Zalthetic/ZaltheticModel.h"

#include <algorithm>

#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "common/ZserverFields.h"
#include "common/ZstringSplit.h"
#include "config/ZconfigColor.h"
#include "runtime/world.h"

ZaltheticModel& ZaltheticModel::getInstance() {
  return rt::World::single<ZaltheticModel>([] { return new ZaltheticModel(); });
}

// A missing field reads as 0, which for the two times means there is nothing to wait for. The
// event goes out after the last value is stored.
void ZaltheticModel::initSelf(const std::vector<std::string>& fields) {
  // Field 0 is the result, which the dispatcher has already judged.
  orderId = zfield::numberAt<uint32_t>(fields, 1);
  canAttackNum = zfield::numberAt<int32_t>(fields, 2);
  nextRecoverAttackNum = zfield::numberAt<uint32_t>(fields, 3);
  onceReward = zfield::numberAt<int32_t>(fields, 4);
  nextGetRewardExpire = zfield::numberAt<uint32_t>(fields, 5);
  prestige = zfield::numberAt<int32_t>(fields, 6);
  dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::ALTHETIC_COUNT_DOWN));
}

void ZaltheticModel::initEnemy(const std::vector<std::string>& fields) {
  // Built aside and moved in whole, so altheticEnemyArr is never half filled. A message without
  // rows empties the ladder and still sends the event.
  std::vector<std::shared_ptr<ZaltheticEnemyModelOne>> rows;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    // An empty field (a list sent with a trailing separator) is no row.
    if (fields[i].empty()) continue;
    auto row = std::make_shared<ZaltheticEnemyModelOne>();
    row->initZaltheticEnemyOne(fields[i]);
    rows.push_back(std::move(row));
  }
  // Rows with the same place keep the order they were sent in: places 12, 9, 12 become 9, 12, 12
  // with the earlier 12 first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->getOrderId() < b->getOrderId(); });
  altheticEnemyArr = std::move(rows);
  dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::ALTHETIC_SHOW));
}

std::string ZaltheticModel::getOrderIdStr() const { return "当前排名：" + std::to_string(orderId); }

std::string ZaltheticModel::getCanAttackNumStr() const {
  // Only the number gets the colour markup; the label before it stays plain.
  return "剩余挑战次数：" + ZstringSplit::getColorHtmlText(std::to_string(canAttackNum), ZconfigColor::CARD_SKILL_OK);
}

std::string ZaltheticModel::getPrestigeStr() const { return "当前声望：" + std::to_string(prestige); }

std::string ZaltheticModel::getOnceAddPrestigeStr() const {
  return "每10分钟增加" + std::to_string(onceReward) + "声望。";
}

// Sends no event, so listeners are not told of the reset. Rows still shared elsewhere live on.
void ZaltheticModel::clearModelData() {
  altheticEnemyArr.clear();
  orderId = 0;
  canAttackNum = 0;
  nextRecoverAttackNum = 0;
  onceReward = 0;
  nextGetRewardExpire = 0;
  prestige = 0;
}
