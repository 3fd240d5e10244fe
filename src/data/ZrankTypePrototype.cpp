#include "data/ZrankTypePrototype.h"

namespace {

constexpr Zfield<ZrankTypePrototype> kFields[] = {
    {"id", &ZrankTypePrototype::id},
    {"name", &ZrankTypePrototype::name},
    {"rankPrefixDesc", &ZrankTypePrototype::rankPrefixDesc},
};

}  // namespace

ZrankTypePrototype::ZrankTypePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZrankTypePrototype::file(std::shared_ptr<const ZrankTypePrototype> r) { pool[r->id] = r; }

const ZrankTypePrototype* ZrankTypePrototype::getObj(int32_t id) { return Zlookup(pool, id); }
