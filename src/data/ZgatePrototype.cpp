#include "data/ZgatePrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZgatePrototype> kFields[] = {
    {"gateId", &ZgatePrototype::gateId},
    {"openLevel", &ZgatePrototype::openLevel},
    {"freeRewardGoodId", &ZgatePrototype::freeRewardGoodId},
    {"feeRewardGoodId", &ZgatePrototype::feeRewardGoodId},
    {"freeRewardDesc", &ZgatePrototype::freeRewardDesc},
    {"feeRewardDesc", &ZgatePrototype::feeRewardDesc},
    {"gateName", &ZgatePrototype::gateName},
    {"gateDesc", &ZgatePrototype::gateDesc},
    {"img", &ZgatePrototype::img},
};

}  // namespace

ZgatePrototype::ZgatePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZgatePrototype::file(std::shared_ptr<const ZgatePrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  gatePrototypePool.insert_or_assign(gatePrototypePool.end(), r->gateId, std::move(r));
}

const ZgatePrototype* ZgatePrototype::getZgatePrototype(int32_t gateId) { return Zlookup(gatePrototypePool, gateId); }
