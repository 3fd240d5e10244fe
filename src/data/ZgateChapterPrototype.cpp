#include "data/ZgateChapterPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZgateChapterPrototype> kFields[] = {
    {"gateChapterId", &ZgateChapterPrototype::gateChapterId},
    {"chapterName", &ZgateChapterPrototype::chapterName},
    {"gateId", &ZgateChapterPrototype::gateId},
};

}  // namespace

ZgateChapterPrototype::ZgateChapterPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZgateChapterPrototype::file(std::shared_ptr<const ZgateChapterPrototype> r) {
  // Rows mostly come in ascending key order: the end of each map is the hint for the insertion.
  auto& m = gateChapterPrototypePool[r->gateId];
  m.insert_or_assign(m.end(), r->gateChapterId, std::move(r));
}

const Zpool<int32_t, ZgateChapterPrototype>* ZgateChapterPrototype::getChapterList(int32_t gateId) {
  return ZlookupMap(gateChapterPrototypePool, gateId);
}
