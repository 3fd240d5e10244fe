#pragma once
// One gate task of the player: its progress, the end of its cool time and whether the chapter reward was taken.

#include <cstdint>

class Zgate2TaskOne {
 public:
  /// The four values of the task as the server sends them.
  struct Values {
    uint32_t finishRate = 0;
    uint32_t coolTime = 0;
    int isGetReward = 0;
  };

  Zgate2TaskOne(int gateId, int chapterId, int taskId);

  /// Takes the server's values, replacing what the task held.
  void init(const Values& values);

  [[nodiscard]] int getGateId() const { return gateId; }
  [[nodiscard]] int getChapterId() const { return chapterId; }
  [[nodiscard]] int getTaskId() const { return taskId; }
  /// Progress, 0 to 100.
  [[nodiscard]] uint32_t getFinishRate() const;
  /// The end of the cool time as a server moment; 0 means none.
  [[nodiscard]] uint32_t getRemainTime() const;
  /// 1 once the chapter reward has been taken.
  [[nodiscard]] int getIsGetReward() const;
  /// Marks the chapter reward as taken.
  void setIsGetReward() { isGetReward = 1; }

  /// The progress a draw answer brings. The client makes the new cool time itself: the server's now plus the
  /// table's cool time, none once the task is done. The task screen's panel of this task renews its countdown.
  void updateFinishRate(int rate);

 private:
  int gateId;
  int chapterId;
  int taskId;
  uint32_t finishRate = 0;
  uint32_t coolTime = 0;
  int isGetReward = 0;
};
