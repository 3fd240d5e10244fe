/*
 * Loads hero skills and keeps two static views of them: the records by skill id, and an index from
 * item id to the skills that name it. Filing fills both, using the record's own parser for the
 * item condition.
 */
#include "data/ZskillPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZskillPrototype> kFields[] = {
    {"skillId", &ZskillPrototype::skillId},
    {"skillType", &ZskillPrototype::skillType},
    {"hid", &ZskillPrototype::hid},
    {"heroConditionType", &ZskillPrototype::heroConditionType},
    {"heroCondition", &ZskillPrototype::heroCondition},
    {"itemConditionType", &ZskillPrototype::itemConditionType},
    {"itemCondition", &ZskillPrototype::itemCondition},
    {"incAp", &ZskillPrototype::incAp},
    {"incDefend", &ZskillPrototype::incDefend},
    {"skillName", &ZskillPrototype::skillName},
    {"desc", &ZskillPrototype::desc},
};

}  // namespace

ZskillPrototype::ZskillPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZskillPrototype::file(std::shared_ptr<const ZskillPrototype> r) {
  // Runs before the insertion because that call gives r away; the index holds ids, so a reader
  // still has to fetch the record through the pool.
  for (int32_t item : r->getItemConditionList()) poolWithItem[item].push_back(r->skillId);
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->skillId, std::move(r));
}

const ZskillPrototype* ZskillPrototype::getObj(uint32_t skillId) {
  return Zlookup(pool, static_cast<int32_t>(skillId));
}

Zlist<ZskillPrototype> ZskillPrototype::getSkillList(int32_t hid) {
  return Zselect(pool, [hid](const ZskillPrototype& s) { return s.hid == hid; });
}

std::vector<int32_t> ZskillPrototype::getItemConditionList() const {
  std::vector<int32_t> out;
  if (itemCondition.empty()) return out;
  std::string_view rest = itemCondition;
  while (true) {
    // For "12|7" the first pass stores 12 and leaves "7"; the second finds no bar, so substr takes
    // the whole rest, stores 7 and the loop ends. A trailing bar, as in "12|", hands one more,
    // empty part to the conversion.
    auto bar = rest.find('|');
    out.push_back(Zconvert::textToInt(rest.substr(0, bar)));
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return out;
}
