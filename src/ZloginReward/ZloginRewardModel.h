#pragma once
// The daily login reward board as the server last sent it: the draws left, the nine seats in board order and the
// seat opened last. It dispatches the change event when a board with draws arrives, "loginRewardOpen" when a
// seat was opened and, one second after the last draw, "loginRewardFinish" for revealing the other seats. The
// server decides every reward; nothing here adds one to the player's pools.

#include <memory>
#include <string>
#include <vector>

#include "ZloginReward/ZloginRewardModelOne.h"
#include "runtime/clock.h"
#include "runtime/events.h"

class ZloginRewardModel : public rt::EventDispatcher {
 public:
  static ZloginRewardModel& getInstance();
  ZloginRewardModel(const ZloginRewardModel&) = delete;
  ZloginRewardModel& operator=(const ZloginRewardModel&) = delete;

  /// The wait between the last draw and the reveal of the other seats.
  static constexpr int64_t TIMER_DELAY = 1000;

  /// Handler of the board push: the result, the draws left and of the day, then one record per seat. The board
  /// is replaced; it is announced only when draws are left.
  void initZloginRewardModel(const std::vector<std::string>& fields);
  /// Handler of the opening answer: the result, the two counts, then the record of each opened seat. A record
  /// for a seat that is not on the board is skipped.
  void openLoginReward(const std::vector<std::string>& fields);

  [[nodiscard]] int getCanRewardNum() const { return canRewardNum; }
  [[nodiscard]] int getTotalRewardNum() const { return _totalRewardNum; }
  [[nodiscard]] const std::vector<std::shared_ptr<ZloginRewardModelOne>>& getModelArr() const { return modelArr; }
  /// The seat opened last, 0 while none was.
  [[nodiscard]] int getOpenCardSeatId() const { return openCardSeatId; }

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  ZloginRewardModel();
  void _readCounts(const std::vector<std::string>& fields);

  int canRewardNum = 0;
  int _totalRewardNum = 0;
  std::vector<std::shared_ptr<ZloginRewardModelOne>> modelArr;
  int openCardSeatId = 0;
  rt::Timer _timer{TIMER_DELAY, 1};
  rt::Connections _connections;
};
