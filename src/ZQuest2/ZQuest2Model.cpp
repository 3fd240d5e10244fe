#include "ZQuest2/ZQuest2Model.h"

#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

ZQuest2Model& ZQuest2Model::getInstance() {
  return rt::World::single<ZQuest2Model>([] { return new ZQuest2Model(); });
}

void ZQuest2Model::initMissionInfo(const std::vector<std::string>& fields) {
  // An empty result counts as success, as the dispatcher reads it.
  if (!fields.empty() && zfield::toNumber<long long>(fields[0]) != 0) return;
  for (std::size_t i = 1; i < fields.size(); ++i) _mergeBattle(fields[i]);
  _pickCurrentChapter();
}

void ZQuest2Model::handleNewChap(const std::vector<std::string>& fields) {
  initMissionInfo(fields);
  dispatch(NEW_CHAPTER);
}

ZQuest2Mission* ZQuest2Model::getMissionInfoPool(uint32_t battleId, uint32_t chapterId, uint32_t taskId) {
  const auto b = myQuestList.find(battleId);
  if (b == myQuestList.end()) return nullptr;
  const auto c = b->second.find(chapterId);
  if (c == b->second.end()) return nullptr;
  const auto t = c->second.find(taskId);
  return t == c->second.end() ? nullptr : &t->second;
}

void ZQuest2Model::clearModelData() { myQuestList.clear(); }

// A battle: its id, then chapters introduced by the backtick; a chapter: its id, then tasks introduced by "^"; a
// task: id, difficulty, progress and energy joined by "~". Missing or unreadable values read as 0.
void ZQuest2Model::_mergeBattle(const std::string& record) {
  const auto& sep = Zconfig::SAPERATOR;
  const auto chapters = zfield::split(record, sep.level_2);
  auto& battle = myQuestList[zfield::toNumber<uint32_t>(chapters[0])];
  for (std::size_t c = 1; c < chapters.size(); ++c) {
    const auto tasks = zfield::split(chapters[c], sep.level_3);
    auto& chapter = battle[zfield::toNumber<uint32_t>(tasks[0])];
    for (std::size_t t = 1; t < tasks.size(); ++t) {
      const auto v = zfield::split(tasks[t], sep.level_4);
      auto& entry = chapter[zfield::numberAt<uint32_t>(v, 0)];
      entry.difficulty = zfield::numberAt<uint32_t>(v, 1);
      entry.progress = zfield::numberAt<uint32_t>(v, 2);
      entry.energy = zfield::numberAt<uint32_t>(v, 3);
    }
  }
}

// The current chapter is the one of lowest difficulty, earlier battles and chapters winning ties. A chapter
// whose first task ties the best is judged by its next task, and a chapter met while no difficulty is known yet
// only sets the difficulty to beat, leaving the first chapter as the best.
void ZQuest2Model::_pickCurrentChapter() {
  auto& me = ZmeModel::getInstance();
  if (myQuestList.empty()) {
    me.battleId = 0;
    me.chapterId = 0;
    return;
  }
  uint32_t bestBattle = myQuestList.begin()->first;
  const auto& firstChapters = myQuestList.begin()->second;
  uint32_t bestChapter = firstChapters.empty() ? 0 : firstChapters.begin()->first;
  uint32_t bestDifficulty = 0;
  for (const auto& [battleId, chapters] : myQuestList) {
    for (const auto& [chapterId, tasks] : chapters) {
      for (const auto& [taskId, task] : tasks) {
        if (bestDifficulty == 0) {
          bestDifficulty = task.difficulty;
          break;
        }
        if (task.difficulty > bestDifficulty) break;
        if (task.difficulty < bestDifficulty) {
          bestBattle = battleId;
          bestChapter = chapterId;
          bestDifficulty = task.difficulty;
          break;
        }
      }
    }
  }
  me.battleId = bestBattle;
  me.chapterId = bestChapter;
}
