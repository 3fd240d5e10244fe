#pragma once
// Heroes ("heroPrototype.json"): what a hero card is before anyone owns it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zrecord.h"

class ZheroPrototype {
 public:
  uint32_t hid = 0;                ///< hero prototype id; a hero of one name exists once per star level
  uint32_t camp = 0;               ///< 1 justice, 2 evil
  std::string heroName;            ///< name
  std::string heroImage;           ///< picture file name, in the categories "card" and "hero"
  uint32_t heroStarLv = 0;         ///< stars
  uint32_t startMinAp = 0;         ///< minimum attack at level 1
  uint32_t startMaxAp = 0;         ///< maximum attack at level 1
  uint32_t startMinDefend = 0;     ///< minimum defence at level 1
  uint32_t startMaxDefend = 0;     ///< maximum defence at level 1
  std::string desc;                ///< description, several lines
  std::string kingRestraintSkill;  ///< restraint skill ids joined by "|"; empty for none

  /// Makes a record from one table row.
  explicit ZheroPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZheroPrototype> r);

  /// The hero, or null.
  [[nodiscard]] static const ZheroPrototype* getHeroPrototype(uint32_t hid);

  /// Records by `hid`.
  static inline Zpool<uint32_t, ZheroPrototype> heroPrototypePool;
};
