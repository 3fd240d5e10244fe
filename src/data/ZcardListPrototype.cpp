#include "data/ZcardListPrototype.h"

namespace {

constexpr Zfield<ZcardListPrototype> kFields[] = {
    {"id", &ZcardListPrototype::id},
    {"name", &ZcardListPrototype::name},
    {"tableType", &ZcardListPrototype::tableType},
    {"srvCode", &ZcardListPrototype::srvCode},
};

}  // namespace

ZcardListPrototype::ZcardListPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZcardListPrototype::file(std::shared_ptr<const ZcardListPrototype> r) { pool[r->id] = r; }
