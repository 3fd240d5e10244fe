#pragma once
// One row of the arena ladder: a nearby player with the place, what the row offers (challenge, beat back or a
// look at the troop), the prestige of the place and the troop's attack range.

#include <cstdint>
#include <string>

class ZaltheticEnemyModelOne {
 public:
  /// Reads the row's eight values, joined by the backtick; a missing value or one that is no number reads as 0.
  void initZaltheticEnemyOne(const std::string& text);

  [[nodiscard]] uint32_t getOrderId() const { return orderId; }
  [[nodiscard]] uint32_t getPuid() const { return puid; }
  /// ALTHETIC_TYPE_CHALLENGT, ALTHETIC_TYPE_BEAT_BACK or ALTHETIC_TYPE_SHOW_TROOP of Zconfig.
  [[nodiscard]] int32_t getType() const { return type; }
  [[nodiscard]] const std::string& getNickName() const { return nickName; }
  [[nodiscard]] int32_t getLevel() const { return level; }
  /// The prestige this place earns every 10 minutes.
  [[nodiscard]] int32_t getOneReward() const { return onesReward; }
  /// The troop's attack range, lower bound "~" upper bound.
  [[nodiscard]] std::string getApDefendDesc() const;

 private:
  uint32_t orderId = 0;
  uint32_t puid = 0;
  int32_t type = 0;
  std::string nickName;
  int32_t level = 0;
  int32_t onesReward = 0;
  int32_t apMin = 0;
  int32_t apMax = 0;
};
