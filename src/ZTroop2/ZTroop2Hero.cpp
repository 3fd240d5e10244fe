#include "ZTroop2/ZTroop2Hero.h"

std::shared_ptr<ZTroop2Hero> ZTroop2Hero::create(uint32_t seatId, uint32_t userHeroId, uint32_t weaponId,
                                                 uint32_t defenceId, uint32_t horseId, uint32_t bookId) {
  auto seat = std::make_shared<ZTroop2Hero>();
  seat->seatId = seatId;
  seat->userHeroId = userHeroId;
  seat->weaponId = weaponId;
  seat->defenceId = defenceId;
  seat->horseId = horseId;
  seat->bookId = bookId;
  _pool[seatId] = seat;
  return seat;
}

void ZTroop2Hero::removeAll() { _pool.clear(); }

bool ZTroop2Hero::isOnTroop(uint32_t userHeroId) {
  for (const auto& [id, seat] : _pool)
    if (seat->userHeroId == userHeroId) return true;
  return false;
}

bool ZTroop2Hero::isItemUsed(uint32_t userItemId) {
  for (const auto& [id, seat] : _pool)
    if (seat->bookId == userItemId || seat->horseId == userItemId || seat->defenceId == userItemId ||
        seat->weaponId == userItemId)
      return true;
  return false;
}
