#include "data/ZorderPrototype.h"

namespace {

constexpr Zfield<ZorderPrototype> kFields[] = {
    {"id", &ZorderPrototype::id},
    {"gold", &ZorderPrototype::gold},
    {"rmb", &ZorderPrototype::rmb},
};

}  // namespace

ZorderPrototype::ZorderPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZorderPrototype::file(std::shared_ptr<const ZorderPrototype> r) { pool[r->id] = r; }

const ZorderPrototype* ZorderPrototype::getObj(uint32_t id) { return Zlookup(pool, id); }
