#include "data/ZchapterPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZchapterPrototype> kFields[] = {
    {"battleId", &ZchapterPrototype::battleId},
    {"chapterId", &ZchapterPrototype::chapterId},
    {"chapterName", &ZchapterPrototype::chapterName},
};

}  // namespace

ZchapterPrototype::ZchapterPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZchapterPrototype::file(std::shared_ptr<const ZchapterPrototype> r) {
  // Rows mostly come in ascending key order: the end of each map is the hint for the insertion.
  auto& m = chapterPrototypePool[r->battleId];
  m.insert_or_assign(m.end(), r->chapterId, std::move(r));
}

const ZchapterPrototype* ZchapterPrototype::getChapterPrototype(uint32_t battleId, uint32_t chapterId) {
  auto* m0 = ZlookupMap(chapterPrototypePool, battleId);
  if (!m0) return nullptr;
  return Zlookup(*m0, chapterId);
}

const Zpool<uint32_t, ZchapterPrototype>* ZchapterPrototype::getChapterList(uint32_t battleId) {
  return ZlookupMap(chapterPrototypePool, battleId);
}
