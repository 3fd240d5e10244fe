#include "data/ZannouncementPrototype.h"

namespace {

constexpr Zfield<ZannouncementPrototype> kFields[] = {
    {"id", &ZannouncementPrototype::id},
    {"title", &ZannouncementPrototype::title},
    {"msg", &ZannouncementPrototype::msg},
};

}  // namespace

ZannouncementPrototype::ZannouncementPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZannouncementPrototype::file(std::shared_ptr<const ZannouncementPrototype> r) { prototypePool[r->id] = r; }
