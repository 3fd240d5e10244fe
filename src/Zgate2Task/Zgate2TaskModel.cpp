/*
 * Turns the server's nested task message into a map of gate, chapter and task number, and answers
 * lookups on it. initGate2TaskOnePool hands each field after the first to _mergeGate, which splits
 * it at three separator levels and creates or refreshes the Zgate2TaskOne objects. The current
 * chapter of each gate lives in a map of its own, which merging also sets. Merging dispatches no
 * event; TASK_CHANGE comes from Zgate2TaskOne::updateFinishRate.
 */
#include "Zgate2Task/Zgate2TaskModel.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {

constexpr uint32_t DONE = 100;
constexpr int FOUR_TASKS = 4;

// An id that is no number files nothing: filing it under 0 would make up a gate, chapter or task.
std::optional<int> readId(std::string_view s) {
  int value = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, value);
  // from_chars stops at the first character that does not fit, so 12a would give 12; comparing p
  // with the end rejects it. A number too large for int is caught by ec.
  if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
  return value;
}

}  // namespace

Zgate2TaskModel& Zgate2TaskModel::getInstance() {
  return rt::World::single<Zgate2TaskModel>([] { return new Zgate2TaskModel(); });
}

void Zgate2TaskModel::initGate2TaskOnePool(const std::vector<std::string>& fields) {
  // The result of the message is not read: the push carries the tasks whatever it says.
  for (std::size_t i = 1; i < fields.size(); ++i) _mergeGate(fields[i]);
}

// One field holds one gate: its id, then chapters, each with its id and then tasks. With the
// separators written as ; : and , the field 3;2:1,40,0,0:2,100,0,1 files tasks 1 and 2 of gate 3,
// chapter 2, with progress 40 and 100.
void Zgate2TaskModel::_mergeGate(const std::string& field) {
  const auto& sep = Zconfig::SAPERATOR;
  const auto chapters = zfield::split(field, sep.level_2);
  const auto gateId = readId(chapters[0]);
  if (!gateId) return;
  for (std::size_t c = 1; c < chapters.size(); ++c) {
    const auto tasks = zfield::split(chapters[c], sep.level_3);
    const auto chapterId = readId(tasks[0]);
    if (!chapterId) continue;
    for (std::size_t t = 1; t < tasks.size(); ++t) {
      // Task number, progress, cool-time expiry, reward taken; a value missing or unreadable reads as 0.
      const auto values = zfield::split(tasks[t], sep.level_4);
      const auto taskId = readId(values[0]);
      if (!taskId) continue;
      // The lookup creates missing map levels, so it comes after all three ids have been read. A
      // task already there is refreshed in place, which keeps pointers handed out earlier valid.
      auto& slot = _pool[*gateId][*chapterId][*taskId];
      if (!slot) slot = std::make_unique<Zgate2TaskOne>(*gateId, *chapterId, *taskId);
      slot->init({.finishRate = zfield::numberAt<uint32_t>(values, 1),
                  .coolTime = zfield::numberAt<uint32_t>(values, 2),
                  .isGetReward = zfield::numberAt<int>(values, 3)});
      // Set per task, so a chapter without a readable task does not become current. Of several
      // chapters in a field the last one in message order wins, not the highest id.
      nowChapterPool[*gateId] = *chapterId;
    }
  }
}

// Destroys the task objects, so a pointer obtained from getZgate2TaskOne must not be used after
// this.
void Zgate2TaskModel::clearModelData() { _pool.clear(); }

Zgate2TaskOne* Zgate2TaskModel::getZgate2TaskOne(int gateId, int chapterId, int taskId) {
  // as_const selects the const overload; without it this method would call itself endlessly.
  // Casting the const away is legitimate because the pool holds non-const tasks.
  return const_cast<Zgate2TaskOne*>(std::as_const(*this).getZgate2TaskOne(gateId, chapterId, taskId));
}

// Uses find at each level rather than the index operator, so asking for an unknown task adds no
// empty entries.
const Zgate2TaskOne* Zgate2TaskModel::getZgate2TaskOne(int gateId, int chapterId, int taskId) const {
  const auto g = _pool.find(gateId);
  if (g == _pool.end()) return nullptr;
  const auto c = g->second.find(chapterId);
  if (c == g->second.end()) return nullptr;
  const auto t = c->second.find(taskId);
  return t == c->second.end() ? nullptr : t->second.get();
}

int Zgate2TaskModel::getNowChapter(int gateId) const {
  const auto it = nowChapterPool.find(gateId);
  return it == nowChapterPool.end() ? 1 : it->second;
}

void Zgate2TaskModel::setNowChapter(int gateId, int chapterId) { nowChapterPool[gateId] = chapterId; }

// Stops at the first task that is missing or below 100: progress 100, 100, 100, 99 fails at the
// fourth. Tasks numbered above 4 have no say.
bool Zgate2TaskModel::isFinishFourTask(int gateId, int chapterId) const {
  for (int k = 1; k <= FOUR_TASKS; ++k) {
    const auto* task = getZgate2TaskOne(gateId, chapterId, k);
    if (!task || task->getFinishRate() < DONE) return false;
  }
  return true;
}
