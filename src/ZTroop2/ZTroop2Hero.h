#pragma once
// One seat of the player's troop: the seated hero card and the item cards it wears, by instance id (0 for an empty
// place). The seats of the last troop push are kept in one static pool by seat id; the server owns the troop, so
// the pool changes only when a troop push is parsed into it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class ZTroop2Hero {
 public:
  uint32_t seatId = 0;
  uint32_t userHeroId = 0;
  /// Attack weapon.
  uint32_t weaponId = 0;
  /// Defence weapon (armour).
  uint32_t defenceId = 0;
  /// Mount (the "jewelry" box of the card face).
  uint32_t horseId = 0;
  uint32_t bookId = 0;

  /// Makes a seat and files it under its seat id, in place of a seat with that id.
  static std::shared_ptr<ZTroop2Hero> create(uint32_t seatId, uint32_t userHeroId, uint32_t weaponId,
                                             uint32_t defenceId, uint32_t horseId, uint32_t bookId);
  /// Empties the seat pool.
  static void removeAll();
  /// The seat with that id, or null.
  [[nodiscard]] static std::shared_ptr<ZTroop2Hero> getObj(uint32_t seatId);
  /// Every seat, by ascending seat id.
  [[nodiscard]] static std::vector<std::shared_ptr<ZTroop2Hero>> getSortTroopArr();
  /// Whether a seat holds the hero card of that instance id.
  [[nodiscard]] static bool isOnTroop(uint32_t userHeroId);
  /// Whether a seat wears the item card of that instance id as its book, mount, armour or weapon.
  [[nodiscard]] static bool isItemUsed(uint32_t userItemId);
  /// Whether a seat wears that item card as its book.
  [[nodiscard]] static bool isBookUsed(uint32_t userItemId);
  /// Whether a seat wears that item card as its mount.
  [[nodiscard]] static bool isHorseUsed(uint32_t userItemId);
  /// Whether a seat wears that item card as its armour.
  [[nodiscard]] static bool isArmorUsed(uint32_t userItemId);
  /// Whether a seat wears that item card as its attack weapon.
  [[nodiscard]] static bool isWeaponUsed(uint32_t userItemId);
  /// The seats by seat id.
  [[nodiscard]] static const std::map<uint32_t, std::shared_ptr<ZTroop2Hero>>& pool() { return _pool; }

 private:
  /// Whether any seat holds the id in the given place.
  [[nodiscard]] static bool anySeat(uint32_t ZTroop2Hero::*place, uint32_t id);

  static inline std::map<uint32_t, std::shared_ptr<ZTroop2Hero>> _pool;
};
