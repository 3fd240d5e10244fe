/*
 * Builds mall goods from table rows and files them in one shared pool by good id. A single good is
 * found by that key, while the list by type has to go through the pool, which is not indexed by
 * type.
 */
#include "data/ZgoodPrototype.h"

#include "config/ZconfigLang.h"
#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZgoodPrototype> kFields[] = {
    {"goodId", &ZgoodPrototype::goodId},
    {"type", &ZgoodPrototype::type},
    {"priceType", &ZgoodPrototype::priceType},
    {"price", &ZgoodPrototype::price},
    {"oldPrice", &ZgoodPrototype::oldPrice},
    {"num", &ZgoodPrototype::num},
    {"includeGoodId", &ZgoodPrototype::includeGoodId},
    {"includeGoodType", &ZgoodPrototype::includeGoodType},
    {"eggType", &ZgoodPrototype::eggType},
    {"eggStarId", &ZgoodPrototype::eggStarId},
    {"goodName", &ZgoodPrototype::goodName},
    {"goodDesc", &ZgoodPrototype::goodDesc},
    {"goodImg", &ZgoodPrototype::goodImg},
    {"isCanUseInMall", &ZgoodPrototype::isCanUseInMall},
};

}  // namespace

ZgoodPrototype::ZgoodPrototype(Zrow& row) { row.fill(*this, kFields); }

void ZgoodPrototype::file(std::shared_ptr<const ZgoodPrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  goodPrototypePool.insert_or_assign(goodPrototypePool.end(), r->goodId, std::move(r));
}

const ZgoodPrototype* ZgoodPrototype::getGoodPrototype(uint32_t goodId) {
  // The pool's keys are signed, so the id is converted first; an id above 2147483647 turns
  // negative, for example 4294967295 looks for key -1.
  return Zlookup(goodPrototypePool, static_cast<int32_t>(goodId));
}

Zlist<ZgoodPrototype> ZgoodPrototype::getGoodPrototypeList(int32_t type) {
  return Zselect(goodPrototypePool, [type](const ZgoodPrototype& g) { return g.type == type; });
}

// The price type is the index as it stands, with no shift: 1 picks the word for gold.
std::string ZgoodPrototype::getPriceTypeTxt() const { return ZconfigLang::PRICE_TYPE[priceType]; }
