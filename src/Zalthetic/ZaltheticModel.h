#pragma once
// The client's copy of the arena ladder as the server last sent it: the player's own place, challenges, prestige
// and the times of their next changes (ALTHETIC_ENTER_ALTHETIC), and the nearby players (ALTHETIC_ENEMY_DATA).
// The model decides nothing; it keeps the values and tells the arena screen by two pooled named events
// (ALTHETIC_COUNT_DOWN after the own state, ALTHETIC_SHOW after the ladder), dispatched on this model.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Zalthetic/ZaltheticEnemyModelOne.h"
#include "runtime/events.h"

class ZaltheticModel : public rt::EventDispatcher {
 public:
  static ZaltheticModel& getInstance();
  ZaltheticModel(const ZaltheticModel&) = delete;
  ZaltheticModel& operator=(const ZaltheticModel&) = delete;

  /// Reads the player's own arena state (the fields of 1900 after its code) and announces ALTHETIC_COUNT_DOWN.
  void initSelf(const std::vector<std::string>& fields);
  /// Replaces the ladder rows with those of 1901, ascending by place, and announces ALTHETIC_SHOW. An empty
  /// field is no row.
  void initEnemy(const std::vector<std::string>& fields);

  [[nodiscard]] uint32_t getOrderId() const { return orderId; }
  [[nodiscard]] int32_t getCanAttackNum() const { return canAttackNum; }
  [[nodiscard]] uint32_t getNextRecoverAttackNum() const { return nextRecoverAttackNum; }
  [[nodiscard]] int32_t getOnceReward() const { return onceReward; }
  [[nodiscard]] uint32_t getNextGetRewardExpire() const { return nextGetRewardExpire; }
  [[nodiscard]] int32_t getPrestige() const { return prestige; }

  /// "当前排名：" and the own place.
  [[nodiscard]] std::string getOrderIdStr() const;
  /// "剩余挑战次数：" and the challenges left in the highlight colour (rich text).
  [[nodiscard]] std::string getCanAttackNumStr() const;
  /// "当前声望：" and the prestige.
  [[nodiscard]] std::string getPrestigeStr() const;
  /// "每10分钟增加", the prestige the own place earns, "声望。".
  [[nodiscard]] std::string getOnceAddPrestigeStr() const;

  /// The ladder rows of the last 1901, ascending by place.
  std::vector<std::shared_ptr<ZaltheticEnemyModelOne>> altheticEnemyArr;

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  ZaltheticModel() = default;

  uint32_t orderId = 0;               // own place
  int32_t canAttackNum = 0;           // challenges left
  uint32_t nextRecoverAttackNum = 0;  // expireSecond of the next challenge back; 0: nothing to recover
  int32_t onceReward = 0;             // prestige earned every 10 minutes at the own place
  uint32_t nextGetRewardExpire = 0;   // expireSecond of the next prestige; 0: no next time
  int32_t prestige = 0;               // prestige now
};
