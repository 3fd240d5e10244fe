#pragma once
// The quest controller: opens the task screen, and applies the answer of a task draw (quest or gate task): the
// new progress, the player's totals, the reward on the panel and by reward type, and the task buttons after it;
// a failed draw puts the tapped panel back.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZQuest2One;

class ZQuest2Controller {
 public:
  static ZQuest2Controller& getInstance();
  ZQuest2Controller(const ZQuest2Controller&) = delete;
  ZQuest2Controller& operator=(const ZQuest2Controller&) = delete;

  /// Gains shown for a step of a quest task: silver for tasks 1 to 4 and for task 5, exp per energy spent.
  static constexpr int QUEST_SILVER = 35;
  static constexpr int QUEST_LAST_SILVER = 200;
  static constexpr int EXP_PER_ENERGY = 3;

  /// Handles a task draw answer (fields after the code, the result first), also a failed one and every
  /// energy-out result.
  void handleQuest(const std::vector<std::string>& fields);

  /// Fills the task screen for a task kind (and gate) and opens it as a full screen.
  void popQuestPane(int taskType, int gateId = 0);

  /// The task a draw asked for: kind, battle or gate id, chapter and task number.
  struct Draw {
    int kind = 0;
    uint32_t id = 0;
    uint32_t chapterId = 0;
    uint32_t taskId = 0;
    bool operator==(const Draw&) const = default;
  };

  /// Sends a draw request with its fields (kind, id, chapter, task) and keeps it as unanswered until its answer.
  void sendDraw(const std::vector<std::string>& fields);
  /// A gate draw answered by a lost-gate message instead of a draw answer: it is no longer waited for.
  void handGateFail(const std::vector<std::string>& fields);
  /// The draws sent and not answered yet, oldest first.
  [[nodiscard]] const std::deque<Draw>& unansweredDraws() const { return _unanswered; }

  /// The panel whose draw ran last; null before the first draw.
  ZQuest2One* luckyObj = nullptr;

 private:
  ZQuest2Controller();
  void _handleSuccess(const std::vector<std::string>& fields);
  void _handleError(const std::string& result);
  static Draw _drawOf(const std::vector<std::string>& values, std::size_t first);

  // One session answers in the order it was asked, so an error answer, which names no task, is the oldest's.
  std::deque<Draw> _unanswered;
  rt::Connections _connections;
};
