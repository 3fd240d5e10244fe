/*
 * Keeps the troop's seats in a static map and answers lookups from it. create() replaces only the
 * seat with the same id, so a new troop with fewer seats needs removeAll() first or old seats stay
 * in the pool. The "used" questions all go through one scan, anySeat().
 */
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

// A seat that a caller still holds by shared_ptr outlives the clearing but is no longer found.
void ZTroop2Hero::removeAll() { _pool.clear(); }

std::shared_ptr<ZTroop2Hero> ZTroop2Hero::getObj(uint32_t seatId) {
  // find() is used because operator[] would insert a null seat for an unknown id, which anySeat()
  // would then dereference.
  const auto it = _pool.find(seatId);
  return it == _pool.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<ZTroop2Hero>> ZTroop2Hero::getSortTroopArr() {
  // The pool is ordered by seat id already.
  std::vector<std::shared_ptr<ZTroop2Hero>> seats;
  seats.reserve(_pool.size());
  for (const auto& [id, seat] : _pool) seats.push_back(seat);
  return seats;
}

// The member pointer picks which id of each seat is compared. An id of 0 matches any empty place,
// so only a non-zero id asks about a real card.
bool ZTroop2Hero::anySeat(uint32_t ZTroop2Hero::*place, uint32_t id) {
  for (const auto& [seatId, seat] : _pool)
    if ((*seat).*place == id) return true;
  return false;
}

bool ZTroop2Hero::isOnTroop(uint32_t userHeroId) { return anySeat(&ZTroop2Hero::userHeroId, userHeroId); }

bool ZTroop2Hero::isItemUsed(uint32_t userItemId) {
  return isBookUsed(userItemId) || isHorseUsed(userItemId) || isArmorUsed(userItemId) || isWeaponUsed(userItemId);
}

bool ZTroop2Hero::isBookUsed(uint32_t userItemId) { return anySeat(&ZTroop2Hero::bookId, userItemId); }
bool ZTroop2Hero::isHorseUsed(uint32_t userItemId) { return anySeat(&ZTroop2Hero::horseId, userItemId); }
bool ZTroop2Hero::isArmorUsed(uint32_t userItemId) { return anySeat(&ZTroop2Hero::defenceId, userItemId); }
bool ZTroop2Hero::isWeaponUsed(uint32_t userItemId) { return anySeat(&ZTroop2Hero::weaponId, userItemId); }
