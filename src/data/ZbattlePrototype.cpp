#include "data/ZbattlePrototype.h"

#include "data/Zrecord.h"

namespace {

constexpr Zfield<ZbattlePrototype> kFields[] = {
    {"battleId", &ZbattlePrototype::battleId},
    {"battleName", &ZbattlePrototype::battleName},
};

}  // namespace

ZbattlePrototype::ZbattlePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZbattlePrototype::file(std::shared_ptr<const ZbattlePrototype> r) {
  // Rows mostly come in ascending key order: the end of the map is the hint for the insertion.
  battlePrototypePool.insert_or_assign(battlePrototypePool.end(), r->battleId, std::move(r));
}

const ZbattlePrototype* ZbattlePrototype::getBattlePrototype(uint32_t battleId) {
  return Zlookup(battlePrototypePool, battleId);
}
