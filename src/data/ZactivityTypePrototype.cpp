#include "data/ZactivityTypePrototype.h"

namespace {

constexpr Zfield<ZactivityTypePrototype> kFields[] = {
    {"id", &ZactivityTypePrototype::id},
    {"name", &ZactivityTypePrototype::name},
};

}  // namespace

ZactivityTypePrototype::ZactivityTypePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZactivityTypePrototype::file(std::shared_ptr<const ZactivityTypePrototype> r) {
  activityTypePrototypePool[r->id] = r;
}
