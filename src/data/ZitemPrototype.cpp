#include "data/ZitemPrototype.h"

namespace {

constexpr Zfield<ZitemPrototype> kFields[] = {
    {"itemId", &ZitemPrototype::itemId},
    {"type", &ZitemPrototype::type},
    {"starId", &ZitemPrototype::starId},
    {"name", &ZitemPrototype::name},
    {"desc", &ZitemPrototype::desc},
    {"img", &ZitemPrototype::img},
    {"skyBookType", &ZitemPrototype::skyBookType},
    {"belongBook", &ZitemPrototype::belongBook},
    {"maxApRate", &ZitemPrototype::maxApRate},
    {"maxDefendRate", &ZitemPrototype::maxDefendRate},
    {"incAp", &ZitemPrototype::incAp},
    {"incDefend", &ZitemPrototype::incDefend},
    {"incMinAp", &ZitemPrototype::incMinAp},
    {"incMaxAp", &ZitemPrototype::incMaxAp},
    {"incMinDefend", &ZitemPrototype::incMinDefend},
    {"incMaxDefend", &ZitemPrototype::incMaxDefend},
    {"horseType", &ZitemPrototype::horseType},
    {"horseExpInc", &ZitemPrototype::horseExpInc},
    {"horseSilverInc", &ZitemPrototype::horseSilverInc},
    {"horseEnergyInc", &ZitemPrototype::horseEnergyInc},
    {"horseStrengthInc", &ZitemPrototype::horseStrengthInc},
    {"posId", &ZitemPrototype::posId},
};

}  // namespace

ZitemPrototype::ZitemPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZitemPrototype::file(std::shared_ptr<const ZitemPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->itemId, std::move(r));
}

const ZitemPrototype* ZitemPrototype::getObj(int32_t itemId) { return Zlookup(pool, itemId); }
