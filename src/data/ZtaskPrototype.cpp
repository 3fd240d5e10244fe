/*
 * Stores quest tasks in a three-level static map and reads them back one by one or by chapter.
 * Filing creates the outer levels on demand, while the lookups walk the same levels and stop at
 * the first missing one.
 */
#include "data/ZtaskPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZtaskPrototype> kFields[] = {
    {"battleId", &ZtaskPrototype::battleId}, {"chapterId", &ZtaskPrototype::chapterId},
    {"taskId", &ZtaskPrototype::taskId},     {"taskName", &ZtaskPrototype::taskName},
    {"taskDesc", &ZtaskPrototype::taskDesc}, {"finishNum", &ZtaskPrototype::finishNum},
};

}  // namespace

ZtaskPrototype::ZtaskPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZtaskPrototype::file(std::shared_ptr<const ZtaskPrototype> r) {
  // Rows mostly come in ascending key order: the end of each map is the hint for the insertion.
  auto& m = taskPrototypePool[r->battleId][r->chapterId];
  m.insert_or_assign(m.end(), r->taskId, std::move(r));
}

const ZtaskPrototype* ZtaskPrototype::getTaskPrototype(uint32_t battleId, uint32_t chapterId, uint32_t taskId) {
  // Each level is tested before the next is dereferenced. Indexing with [] here would instead add
  // an empty battle or chapter for every failed query.
  auto* m0 = ZlookupMap(taskPrototypePool, battleId);
  if (!m0) return nullptr;
  auto* m1 = ZlookupMap(*m0, chapterId);
  if (!m1) return nullptr;
  return Zlookup(*m1, taskId);
}

// Returns the live inner map, not a copy, so tasks filed later in that chapter show up through the
// same pointer.
const Zpool<uint32_t, ZtaskPrototype>* ZtaskPrototype::getQuestList(uint32_t battleId, uint32_t chapterId) {
  auto* m0 = ZlookupMap(taskPrototypePool, battleId);
  if (!m0) return nullptr;
  return ZlookupMap(*m0, chapterId);
}
