#include "data/ZorderPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZorderPrototype> kFields[] = {
    {"id", &ZorderPrototype::id},
    {"gold", &ZorderPrototype::gold},
    {"rmb", &ZorderPrototype::rmb},
};

}  // namespace

ZorderPrototype::ZorderPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZorderPrototype::file(std::shared_ptr<const ZorderPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->id, std::move(r));
}

const ZorderPrototype* ZorderPrototype::getObj(uint32_t id) { return Zlookup(pool, id); }
