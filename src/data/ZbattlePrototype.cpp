#include "data/ZbattlePrototype.h"

namespace {

constexpr Zfield<ZbattlePrototype> kFields[] = {
    {"battleId", &ZbattlePrototype::battleId},
    {"battleName", &ZbattlePrototype::battleName},
};

}  // namespace

ZbattlePrototype::ZbattlePrototype(Zrow& row) { row.fill(*this, kFields); }

void ZbattlePrototype::file(std::shared_ptr<const ZbattlePrototype> r) { battlePrototypePool[r->battleId] = r; }

const ZbattlePrototype* ZbattlePrototype::getBattlePrototype(uint32_t battleId) {
  return Zlookup(battlePrototypePool, battleId);
}
