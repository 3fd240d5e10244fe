#pragma once
// One gate task of the player: its progress, the end of its cool time and whether the chapter reward was taken.
// Until the gate tasks are built, only what the task screen reads is declared.

#include <cstdint>

class Zgate2TaskOne {
 public:
  /// Progress, 0 to 100.
  [[nodiscard]] uint32_t getFinishRate() const;
  /// The end of the cool time as a server moment; 0 means none.
  [[nodiscard]] uint32_t getRemainTime() const;
  /// 1 once the chapter reward has been taken.
  [[nodiscard]] int getIsGetReward() const;
};
