#pragma once
// The model of the typed two-button dialog that the arena, the gates and the first recharge share. Each entry
// point sets a dialog type (which fixes the title, the message and the two button labels), keeps what the type
// needs to send a request again (the challenge target, the fields of the last gate message) and dispatches the
// shared change event, on which the view fills itself and shows. The buttons act by the label they show.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZaltheticDialogModel : public rt::EventDispatcher {
 public:
  static ZaltheticDialogModel& getInstance();
  ZaltheticDialogModel(const ZaltheticDialogModel&) = delete;
  ZaltheticDialogModel& operator=(const ZaltheticDialogModel&) = delete;

  // The dialog types.
  const int TYPE_ATTACK_ENEMY = 1;
  const int TYPE_BEAT_BACK = 2;
  const int TYPE_ATTACK_WIN = 3;
  const int TYPE_ATTACK_FAIL = 4;
  const int TYPE_ATTACK_NUM_NOT_ENOUGH = 5;
  const int TYPE_GET_ALTHETIC_REWARD = 6;
  const int TYPE_GET_FIRST_ORDER_REWARD = 7;
  const int TYPE_GATE_FILE = 8;
  const int TYPE_GATE_ENTER_TIME_OUT_ASK = 9;

  // The titles of types 1 to 9.
  static constexpr const char* TITLE_NAME_ATTACK_ENEMY = "挑战对手";
  static constexpr const char* TITLE_NAME_BEAT_BACK = "反击对手";
  static constexpr const char* TITLE_NAME_ATTACK_WIN = "挑战成功";
  static constexpr const char* TITLE_NAME_ATTACK_FAIL = "挑战失败";
  static constexpr const char* TITLE_NAME_ATTACK_NUM_NOT_ENOUGH = "战书不足";
  static constexpr const char* TITLE_NAME_GET_REWARD = "领取奖励";
  static constexpr const char* TITLE_NAME_GET_FIRST_ORDER_REWARD = "首充奖励";
  static constexpr const char* TITLE_NAME_GATE_FILE = "闯关失败";
  static constexpr const char* TITLE_NAME_GATE_TIME_OUT = "闯关提示";

  // The fixed messages.
  static constexpr const char* MSG_CHALLENGE = "您确定要挑战该对手吗，挑战次数有限，考虑下呗";
  static constexpr const char* MSG_BEAT_BACK = "该用户曾经击败过您，是否反击，捍卫您的尊严";
  static constexpr const char* MSG_ATTACK_FAIL = "很遗憾，您惜败于对手，您可以继续挑战，或者去强化自己的阵容";
  static constexpr const char* MSG_NOT_ENOUGH = "啊噢，亲，你的挑战次数用光了已经，要不要花60金币加满挑战次数捏~";
  static constexpr const char* MSG_GATE_FILE = "您闯关失败了，强化您的阵容吧亲";
  static constexpr const char* MSG_GATE_TIME_ASK = "您的闯关冷却时间到了，是否继续闯关？";

  // The button labels.
  static constexpr const char* BTN_NAME_CHALLENGE = "挑战";
  static constexpr const char* BTN_NAME_BEAT_BACK_NAME = "反击";
  static constexpr const char* BTN_NAME_BUG_CHALLENGE = "购买";
  static constexpr const char* BTN_NAME_TROOP_VS = "阵容对比";
  static constexpr const char* BTN_NAME_GATE_CONTINUE = "继续闯关";
  static constexpr const char* BTN_NAME_CLOSE = "关闭";
  static constexpr const char* BTN_NAME_ATTACK_AGAIN = "再次挑战";
  static constexpr const char* BTN_NAME_GATE_AGAIN = "再次闯关";
  static constexpr const char* BTN_NAME_GATE_RESTART = "重新闯关";

  // The exchange types of an arena exchange answer.
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_PRESTIGE = 1;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_ATTACK_WIN = 2;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_ATTACK = 3;
  static constexpr int ALTHETIC_REWARDTYPE_TYPE_DEFEND_WIN = 4;

  /// The answer of a challenge: [1] win flag, [2] new place, [3] old place. Won (flag 1) or lost.
  void handChallengeArr(const std::vector<std::string>& fields);
  /// The answer of an arena exchange: [1] exchange type, [2] count before, [3] after, [4] good id, [5] goods won.
  /// An egg good shows nothing.
  void handGetRewardMsg(const std::vector<std::string>& fields);
  /// The first-recharge bonus: [1] the extra gold, [2] the goods, id and count per entry.
  void handGetFirstRewardMsg(const std::vector<std::string>& fields);
  /// A lost gate task: keeps its data fields for the retry.
  void handGateFailMsg(const std::vector<std::string>& fields);
  /// The cool-time question of a gate: keeps its data fields for the continue or restart request.
  void handGateAsk(const std::vector<std::string>& fields);
  /// An arena row asks to confirm a challenge (type 1) or a beat back (type 2) of that target.
  void initChallengeType(int type, uint32_t enemyPuid, uint32_t enemyOrderId, uint32_t selfOrderId);
  /// The challenges are used up (the result "-18002" of any message).
  void initChallengeNotEnoughMsg();

  /// The columns of the current type. Spelled so.
  [[nodiscard]] std::string getTitleNmae() const;
  [[nodiscard]] std::string getLeftBtnName() const;
  [[nodiscard]] std::string getRightBtnName() const;
  [[nodiscard]] std::string getMsg() const;

  /// The challenge of the kept target: enemy id, enemy place, own place.
  void sendAttackArr() const;
  /// Refills the challenges.
  void sendBugChallengeArr() const;
  /// Continues the earlier gate run, with the kept fields.
  void sendGateContinueArr() const;
  /// Starts the gate again, with the kept fields.
  void sendGateRestartArr() const;

  /// The dialog type last set.
  int type = 1;
  /// The data fields of the last lost-gate or cool-time message, without the result.
  std::vector<std::string> arrSendToServer;

  [[nodiscard]] uint32_t getEnemyPuid() const { return enemyPuid; }
  [[nodiscard]] uint32_t getEnemyOrderId() const { return enemyOrderId; }
  [[nodiscard]] uint32_t getSelfOrderId() const { return selfOrderId; }

 private:
  ZaltheticDialogModel() = default;
  void _changed();
  [[nodiscard]] int _shownType() const;

  std::string msg;
  uint32_t enemyPuid = 0;
  uint32_t enemyOrderId = 0;
  uint32_t selfOrderId = 0;
};
