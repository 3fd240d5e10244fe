#include "data/ZgatePrototype.h"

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

void ZgatePrototype::file(std::shared_ptr<const ZgatePrototype> r) { gatePrototypePool[r->gateId] = r; }

const ZgatePrototype* ZgatePrototype::getZgatePrototype(int32_t gateId) { return Zlookup(gatePrototypePool, gateId); }
