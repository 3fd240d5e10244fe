/*
 * Keeps the restraint skill table in memory and answers lookups on it. A row is turned into a
 * record through the column list, filed in the static pool under its skill id, and from then on
 * read through const pointers or filtered lists. Lookups find only what was filed before them.
 */
#include "data/ZrestraintSkillPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZrestraintSkillPrototype> kFields[] = {
    {"skillId", &ZrestraintSkillPrototype::skillId},
    {"skillType", &ZrestraintSkillPrototype::skillType},
    {"skillCamp", &ZrestraintSkillPrototype::skillCamp},
    {"level", &ZrestraintSkillPrototype::level},
    {"rate", &ZrestraintSkillPrototype::rate},
    {"object", &ZrestraintSkillPrototype::object},
    {"objectNum", &ZrestraintSkillPrototype::objectNum},
    {"minNum", &ZrestraintSkillPrototype::minNum},
    {"name", &ZrestraintSkillPrototype::name},
    {"nameTitle", &ZrestraintSkillPrototype::nameTitle},
    {"img", &ZrestraintSkillPrototype::img},
    {"desc", &ZrestraintSkillPrototype::desc},
    {"siderDesc", &ZrestraintSkillPrototype::siderDesc},
};

}  // namespace

ZrestraintSkillPrototype::ZrestraintSkillPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZrestraintSkillPrototype::file(std::shared_ptr<const ZrestraintSkillPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->skillId, std::move(r));
}

const ZrestraintSkillPrototype* ZrestraintSkillPrototype::getObj(uint32_t skillId) {
  // The pool's keys are signed, so an id above 2147483647 is looked up as a negative key:
  // 4294967295 becomes -1.
  return Zlookup(pool, static_cast<int32_t>(skillId));
}

Zlist<ZrestraintSkillPrototype> ZrestraintSkillPrototype::getSameCampSkillObj(int32_t skillType) {
  // The filter compares the family, not skillCamp: with families 2, 1, 2 under ids 1, 2, 3, asking
  // for 2 selects ids 1 and 3.
  return Zselect(pool, [skillType](const ZrestraintSkillPrototype& s) { return s.skillType == skillType; });
}
