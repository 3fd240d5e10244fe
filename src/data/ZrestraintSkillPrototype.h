#pragma once
// Restraint skills ("restraintSkillPrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZrestraintSkillPrototype {
 public:
  int32_t skillId = 0;    ///< restraint skill id
  int32_t skillType = 0;  ///< family: the levels of one restraint skill share it
  int32_t skillCamp = 0;  ///< camp
  int32_t level = 0;      ///< level within the family, 1 to 5
  int32_t rate = 0;       ///< chance in percent that it acts
  int32_t object = 0;     ///< which opposing heroes it weakens
  int32_t objectNum = 0;  ///< how many of them
  int32_t minNum = 0;     ///< the weakening in percent
  std::string name;       ///< name with its level
  std::string nameTitle;  ///< the family's title in the catalogue
  std::string img;        ///< picture file name, category "resSkill" with "s_" or "l_"
  std::string desc;       ///< description
  std::string siderDesc;  ///< side text of the family in the catalogue

  /// Makes a record from one table row.
  explicit ZrestraintSkillPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZrestraintSkillPrototype> r);

  /// The restraint skill, or null.
  [[nodiscard]] static const ZrestraintSkillPrototype* getObj(uint32_t skillId);
  /// Every level of one restraint skill family (the records whose `skillType` is skillType), by ascending
  /// skill id; the catalogue takes the family's title, side text and picture from the first.
  [[nodiscard]] static Zlist<ZrestraintSkillPrototype> getSameCampSkillObj(int32_t skillType);

  /// Records by `skillId`.
  static inline Zpool<int32_t, ZrestraintSkillPrototype> pool;
};
