#pragma once
// Items ("itemPrototype.json"): weapons, armour, mounts, books and book fragments.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZitemPrototype {
 public:
  int32_t itemId = 0;            ///< item prototype id
  int32_t type = 0;              ///< 1 attack weapon, 2 armour, 3 mount, 4 book, 5 book fragment
  int32_t starId = 0;            ///< stars
  std::string name;              ///< name
  std::string desc;              ///< description
  std::string img;               ///< picture file name, in "itemCardSmall" and "itemCardLarge"
  int32_t skyBookType = 0;       ///< a book's bonus kind, 1 to 6
  int32_t belongBook = 0;        ///< a fragment's book (its item id)
  int32_t maxApRate = 0;         ///< a book's bonus of kind 5
  int32_t maxDefendRate = 0;     ///< a book's bonus of kind 6
  int32_t incAp = 0;             ///< an attack weapon's attack bonus at level 1
  int32_t incDefend = 0;         ///< an armour's defence bonus at level 1
  int32_t incMinAp = 0;          ///< a book's bonus of kind 2
  int32_t incMaxAp = 0;          ///< a book's bonus of kind 1
  int32_t incMinDefend = 0;      ///< a book's bonus of kind 4
  int32_t incMaxDefend = 0;      ///< a book's bonus of kind 3
  int32_t horseType = 0;         ///< a mount's bonus kind: 1 experience, 2 silver, 3 energy, 4 strength recovery
  int32_t horseExpInc = 0;       ///< a mount's bonus of kind 1
  int32_t horseSilverInc = 0;    ///< a mount's bonus of kind 2
  int32_t horseEnergyInc = 0;    ///< a mount's bonus of kind 3
  int32_t horseStrengthInc = 0;  ///< a mount's bonus of kind 4
  int32_t posId = 0;             ///< a fragment's place in its book, 1 to 6

  /// Makes a record from one table row.
  explicit ZitemPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZitemPrototype> r);

  /// The item, or null.
  [[nodiscard]] static const ZitemPrototype* getObj(int32_t itemId);
  /// Every item of an item type, by ascending item id.
  [[nodiscard]] static Zlist<ZitemPrototype> getObjsByType(int32_t type);
  /// The fragments (type 5) of a book, by ascending item id; the book-mixing screen places them by `posId`.
  [[nodiscard]] static Zlist<ZitemPrototype> getObjsByBookId(int32_t bookId);

  /// The name of the item's bonus: by item type for weapons and armour, by `horseType` for mounts and by
  /// `skyBookType` for books. Empty text for a fragment, a kind without a name or an item not in the table.
  [[nodiscard]] static std::string getPrototypeIncDesc(int32_t itemId);
  /// The change of the item's bonus as rich text: the bonus name, "：", the value before, "→" and the value
  /// after in the training colour; for mounts and books both values carry "%". Empty text for an item that is
  /// not in the table.
  [[nodiscard]] static std::string getPrototypeIncChangeHtmlDesc(int32_t itemId, int32_t before, int32_t after);

  /// Records by `itemId`.
  static inline Zpool<int32_t, ZitemPrototype> pool;
};
