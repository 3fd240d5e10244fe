/*
 * Turns rows of the gate task table into records and looks them up. The constructor fills a record
 * through the column list, and file() puts it into a shared map nested by gate, chapter and task.
 * Both getters walk that map from the outside in, so they find only what has been filed before.
 */
#include "data/ZgateTaskPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZgateTaskPrototype> kFields[] = {
    {"gateTaskId", &ZgateTaskPrototype::gateTaskId},
    {"taskName", &ZgateTaskPrototype::taskName},
    {"taskDesc", &ZgateTaskPrototype::taskDesc},
    {"gateId", &ZgateTaskPrototype::gateId},
    {"gateChapterId", &ZgateTaskPrototype::gateChapterId},
    {"finishNum", &ZgateTaskPrototype::finishNum},
    {"coolTime", &ZgateTaskPrototype::coolTime},
    {"needEnergy", &ZgateTaskPrototype::needEnergy},
    {"rewardExp", &ZgateTaskPrototype::rewardExp},
    {"freeRewardGoodId", &ZgateTaskPrototype::freeRewardGoodId},
    {"feeRewardGoodId", &ZgateTaskPrototype::feeRewardGoodId},
    {"maxDefend", &ZgateTaskPrototype::maxDefend},
    {"minDefend", &ZgateTaskPrototype::minDefend},
    {"restraintSkillId", &ZgateTaskPrototype::restraintSkillId},
    {"img", &ZgateTaskPrototype::img},
    {"hid", &ZgateTaskPrototype::hid},
};

}  // namespace

ZgateTaskPrototype::ZgateTaskPrototype(Zrow& row) { row.fill(*this, kFields); }

// Square brackets create the gate and chapter maps on first use, so a chapter's first task needs
// no preparation.
void ZgateTaskPrototype::file(std::shared_ptr<const ZgateTaskPrototype> r) {
  // Rows mostly come in ascending key order: the end of each map is the hint for the insertion.
  auto& m = pool[r->gateId][r->gateChapterId];
  m.insert_or_assign(m.end(), r->gateTaskId, std::move(r));
}

const ZgateTaskPrototype* ZgateTaskPrototype::getZgateTaskPrototype(int32_t gateId, int32_t gateChapterId,
                                                                    int32_t gateTaskId) {
  auto* m0 = ZlookupMap(pool, gateId);
  if (!m0) return nullptr;
  auto* m1 = ZlookupMap(*m0, gateChapterId);
  if (!m1) return nullptr;
  return Zlookup(*m1, gateTaskId);
}

// Stops one level above the single-task lookup and hands out the chapter's own map, so tasks filed
// there later show up in it too.
const Zpool<int32_t, ZgateTaskPrototype>* ZgateTaskPrototype::getGateTaskList(int32_t gateId, int32_t gateChapterId) {
  auto* m0 = ZlookupMap(pool, gateId);
  if (!m0) return nullptr;
  return ZlookupMap(*m0, gateChapterId);
}
