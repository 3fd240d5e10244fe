#include "data/ZserverPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZserverPrototype> kFields[] = {
    {"id", &ZserverPrototype::id},
    {"name", &ZserverPrototype::name},
    {"ip", &ZserverPrototype::ip},
    {"port", &ZserverPrototype::port},
    {"policy_file_port", &ZserverPrototype::policy_file_port},
};

}  // namespace

ZserverPrototype::ZserverPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZserverPrototype::file(std::shared_ptr<const ZserverPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  pool.insert_or_assign(pool.end(), r->id, std::move(r));
}

const ZserverPrototype* ZserverPrototype::getObj(int32_t id) { return Zlookup(pool, id); }
