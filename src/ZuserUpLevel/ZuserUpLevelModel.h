#pragma once
// The level-up dialog's model: the new level, the base attack, base defence, energy maximum and friend maximum
// before and after the level-up, and the level's silver and gold reward. Each level-up push replaces them and
// dispatches the change event. The rewards are only shown: they change no balance.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZuserUpLevelModel : public rt::EventDispatcher {
 public:
  static ZuserUpLevelModel& getInstance();

  /// Reads the level-up push (the fields after the server code; the account has tested the result), then
  /// dispatches the change event.
  void initZuserUpLevelModel(const std::vector<std::string>& fields);

  // The values of the last level-up ("Now" after it, "Src" before it).
  int32_t levelNow = 0;
  int32_t baseApNow = 0;
  int32_t baseApSrc = 0;
  int32_t baseDefendNow = 0;
  int32_t baseDefendSrc = 0;
  int32_t maxEnergyNow = 0;
  int32_t maxEnergySrc = 0;
  int32_t maxFriendNow = 0;
  int32_t maxFriendSrc = 0;
  int32_t rewardSilver = 0;
  int32_t rewardGold = 0;

  // The texts of the dialog.
  [[nodiscard]] std::string getLevelStr() const;
  [[nodiscard]] std::string getBaseApDesc() const;
  [[nodiscard]] std::string getBaseDefendDesc() const;
  [[nodiscard]] std::string getEnergyMaxDesc() const;
  [[nodiscard]] std::string getFriendNumDesc() const;
  [[nodiscard]] std::string getRewardSilverDesc() const;
  [[nodiscard]] std::string getRewardGoldDesc() const;

 private:
  ZuserUpLevelModel() = default;
};
