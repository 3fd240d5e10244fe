#include "data/ZheroPrototype.h"

namespace {

constexpr Zfield<ZheroPrototype> kFields[] = {
    {"hid", &ZheroPrototype::hid},
    {"camp", &ZheroPrototype::camp},
    {"heroName", &ZheroPrototype::heroName},
    {"heroImage", &ZheroPrototype::heroImage},
    {"heroStarLv", &ZheroPrototype::heroStarLv},
    {"startMinAp", &ZheroPrototype::startMinAp},
    {"startMaxAp", &ZheroPrototype::startMaxAp},
    {"startMinDefend", &ZheroPrototype::startMinDefend},
    {"startMaxDefend", &ZheroPrototype::startMaxDefend},
    {"desc", &ZheroPrototype::desc},
    {"kingRestraintSkill", &ZheroPrototype::kingRestraintSkill},
};

}  // namespace

ZheroPrototype::ZheroPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZheroPrototype::file(std::shared_ptr<const ZheroPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  heroPrototypePool.insert_or_assign(heroPrototypePool.end(), r->hid, std::move(r));
}

const ZheroPrototype* ZheroPrototype::getHeroPrototype(uint32_t hid) { return Zlookup(heroPrototypePool, hid); }
