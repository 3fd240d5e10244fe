#include "data/ZcardListPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZcardListPrototype> kFields[] = {
    {"id", &ZcardListPrototype::id},
    {"name", &ZcardListPrototype::name},
    {"tableType", &ZcardListPrototype::tableType},
    {"srvCode", &ZcardListPrototype::srvCode},
};

}  // namespace

ZcardListPrototype::ZcardListPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZcardListPrototype::file(std::shared_ptr<const ZcardListPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->id, std::move(r));
}
