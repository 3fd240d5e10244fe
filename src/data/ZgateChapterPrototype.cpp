#include "data/ZgateChapterPrototype.h"

namespace {

constexpr Zfield<ZgateChapterPrototype> kFields[] = {
    {"gateChapterId", &ZgateChapterPrototype::gateChapterId},
    {"chapterName", &ZgateChapterPrototype::chapterName},
    {"gateId", &ZgateChapterPrototype::gateId},
};

}  // namespace

ZgateChapterPrototype::ZgateChapterPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZgateChapterPrototype::file(std::shared_ptr<const ZgateChapterPrototype> r) {
  gateChapterPrototypePool[r->gateId][r->gateChapterId] = r;
}

const Zpool<int32_t, ZgateChapterPrototype>* ZgateChapterPrototype::getChapterList(int32_t gateId) {
  return ZlookupMap(gateChapterPrototypePool, gateId);
}
