#include "data/ZannouncementPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZannouncementPrototype> kFields[] = {
    {"id", &ZannouncementPrototype::id},
    {"title", &ZannouncementPrototype::title},
    {"msg", &ZannouncementPrototype::msg},
};

}  // namespace

ZannouncementPrototype::ZannouncementPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZannouncementPrototype::file(std::shared_ptr<const ZannouncementPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  prototypePool.insert_or_assign(prototypePool.end(), r->id, std::move(r));
}
