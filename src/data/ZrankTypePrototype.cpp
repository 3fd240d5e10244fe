#include "data/ZrankTypePrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZrankTypePrototype> kFields[] = {
    {"id", &ZrankTypePrototype::id},
    {"name", &ZrankTypePrototype::name},
    {"rankPrefixDesc", &ZrankTypePrototype::rankPrefixDesc},
};

}  // namespace

ZrankTypePrototype::ZrankTypePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZrankTypePrototype::file(std::shared_ptr<const ZrankTypePrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->id, std::move(r));
}

const ZrankTypePrototype* ZrankTypePrototype::getObj(int32_t id) { return Zlookup(pool, id); }
