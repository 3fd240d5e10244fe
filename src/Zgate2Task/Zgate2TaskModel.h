#pragma once
// The player's gate tasks, filed by gate, chapter and task number, and the current chapter of each gate. The
// login push fills the tasks, a newly opened chapter and the draw answers change them; emptying the model for a
// new login keeps the current chapters.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Zgate2Task/Zgate2TaskOne.h"
#include "runtime/events.h"

// The pool announces on itself a task whose progress changed (TASK_CHANGE); the task screen subscribes.
class Zgate2TaskModel : public rt::EventDispatcher {
 public:
  /// Dispatched (as a TaskEvent) after a task's progress and cool time changed through updateFinishRate.
  static constexpr const char* TASK_CHANGE = "gateTaskChange";
  struct TaskEvent : rt::Event {
    TaskEvent(int gateId, int chapterId, int taskId)
        : rt::Event(TASK_CHANGE), gateId(gateId), chapterId(chapterId), taskId(taskId) {}
    int gateId, chapterId, taskId;
  };

  static Zgate2TaskModel& getInstance();

  /// Merges the gates of a message's fields after the result: a task is created on its first mention and takes
  /// the new values on each later one; each task read makes its chapter the gate's current one.
  void initGate2TaskOnePool(const std::vector<std::string>& fields);
  /// Empties the pool of gate tasks; the current chapter of each gate stays.
  void clearModelData();
  /// The player's task of a gate chapter, or null.
  [[nodiscard]] Zgate2TaskOne* getZgate2TaskOne(int gateId, int chapterId, int taskId);
  [[nodiscard]] const Zgate2TaskOne* getZgate2TaskOne(int gateId, int chapterId, int taskId) const;
  /// The gate's current chapter, 1 when none is recorded.
  [[nodiscard]] int getNowChapter(int gateId) const;
  void setNowChapter(int gateId, int chapterId);
  /// True when tasks 1 to 4 of the chapter are all done; a task missing from the pool is not done.
  [[nodiscard]] bool isFinishFourTask(int gateId, int chapterId) const;

  /// Gate id to its current chapter id.
  std::map<int, int> nowChapterPool;

 private:
  Zgate2TaskModel() = default;
  void _mergeGate(const std::string& field);

  // Gate id, then chapter id, then task number.
  std::map<int, std::map<int, std::map<int, std::unique_ptr<Zgate2TaskOne>>>> _pool;
};
