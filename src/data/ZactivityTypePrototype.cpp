#include "data/ZactivityTypePrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZactivityTypePrototype> kFields[] = {
    {"id", &ZactivityTypePrototype::id},
    {"name", &ZactivityTypePrototype::name},
};

}  // namespace

ZactivityTypePrototype::ZactivityTypePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZactivityTypePrototype::file(std::shared_ptr<const ZactivityTypePrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  activityTypePrototypePool.insert_or_assign(activityTypePrototypePool.end(), r->id, std::move(r));
}
