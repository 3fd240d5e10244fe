#pragma once
// The model of the typed two-button dialog shared by gates, arena and recharge. Until the feature is built, the
// operations that other parts call do nothing.

#include <string>
#include <vector>

class ZaltheticDialogModel {
 public:
  static ZaltheticDialogModel& getInstance();

  /// Opens the dialog that offers to refill the arena challenges.
  void initChallengeNotEnoughMsg();
  /// Opens the won or lost form after an arena challenge.
  void handChallengeArr(const std::vector<std::string>& fields);
  /// Opens the message of an arena exchange.
  void handGetRewardMsg(const std::vector<std::string>& fields);
  /// Opens the thanks for the first recharge.
  void handGetFirstRewardMsg(const std::vector<std::string>& fields);
  /// Opens the gate-failed form and keeps the retry arguments.
  void handGateFailMsg(const std::vector<std::string>& fields);
  /// Opens the cool-time question of a gate and keeps the request arguments.
  void handGateAsk(const std::vector<std::string>& fields);

 private:
  ZaltheticDialogModel() = default;
};
