/*
 * Holds the state of one gate task and works out a new cool time when its progress changes. Values
 * arrive in two ways: init copies what the server sent and tells nobody, while updateFinishRate
 * derives the expiry itself and announces the change through the shared Zgate2TaskModel.
 */
#include "Zgate2Task/Zgate2TaskOne.h"

#include "Zgate2Task/Zgate2TaskModel.h"
#include "common/Ztime.h"
#include "data/ZgateTaskPrototype.h"

namespace {
constexpr uint32_t DONE = 100;
}  // namespace

Zgate2TaskOne::Zgate2TaskOne(int gateId, int chapterId, int taskId)
    : gateId(gateId), chapterId(chapterId), taskId(taskId) {}

void Zgate2TaskOne::init(const Values& values) {
  finishRate = values.finishRate;
  coolTime = values.coolTime;
  isGetReward = values.isGetReward;
}

uint32_t Zgate2TaskOne::getFinishRate() const { return finishRate; }
uint32_t Zgate2TaskOne::getRemainTime() const { return coolTime; }
int Zgate2TaskOne::getIsGetReward() const { return isGetReward; }

void Zgate2TaskOne::updateFinishRate(int rate) {
  // A negative rate becomes 0 before the cast, which would otherwise wrap it to a huge value that
  // counts as done.
  finishRate = rate < 0 ? 0 : uint32_t(rate);
  if (finishRate >= DONE) {
    coolTime = 0;
  } else {
    // A task the gate task table does not know gets no cool time: the server still judges its next draw.
    const auto* record = ZgateTaskPrototype::getZgateTaskPrototype(gateId, chapterId, taskId);
    // The expiry is a moment, not a duration: with now at 1000 and a table cool time of 600 it
    // becomes 1600.
    coolTime = record ? Ztime::getNowExpireSecond() + record->coolTime : 0;
  }
  // Dispatched last, so a listener that looks the task up finds progress and expiry already
  // matching. The event lives on the stack and must not be kept beyond the dispatch.
  Zgate2TaskModel::TaskEvent changed(gateId, chapterId, taskId);
  Zgate2TaskModel::getInstance().dispatchEvent(changed);
}
