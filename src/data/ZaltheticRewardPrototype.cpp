#include "data/ZaltheticRewardPrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZaltheticRewardPrototype> kFields[] = {
    {"id", &ZaltheticRewardPrototype::id},           {"type", &ZaltheticRewardPrototype::type},
    {"needNum", &ZaltheticRewardPrototype::needNum}, {"rewardStr", &ZaltheticRewardPrototype::rewardStr},
    {"name", &ZaltheticRewardPrototype::name},       {"desc", &ZaltheticRewardPrototype::desc},
};

}  // namespace

ZaltheticRewardPrototype::ZaltheticRewardPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZaltheticRewardPrototype::file(std::shared_ptr<const ZaltheticRewardPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  prototypePool.insert_or_assign(prototypePool.end(), r->id, std::move(r));
}

const ZaltheticRewardPrototype* ZaltheticRewardPrototype::getZaltheticRewardPrototype(int32_t id) {
  return Zlookup(prototypePool, id);
}
