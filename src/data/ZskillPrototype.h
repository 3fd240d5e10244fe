#pragma once
// Hero skills ("skillPrototype.json").

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Zpool.h"

class ZskillPrototype {
 public:
  int32_t skillId = 0;            ///< skill id
  int32_t skillType = 0;          ///< skill kind
  int32_t hid = 0;                ///< the hero prototype that has the skill
  int32_t heroConditionType = 0;  ///< kind of the hero condition
  std::string heroCondition;      ///< hero prototype ids of the condition, joined by "|"
  int32_t itemConditionType = 0;  ///< kind of the item condition
  std::string itemCondition;      ///< item prototype ids that wake the skill, joined by "|"
  int32_t incAp = 0;              ///< attack increase in percent
  int32_t incDefend = 0;          ///< defence increase in percent
  std::string skillName;          ///< name
  std::string desc;               ///< description, rich text

  /// Makes a record from one table row.
  explicit ZskillPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZskillPrototype> r);

  /// The skill, or null.
  [[nodiscard]] static const ZskillPrototype* getObj(uint32_t skillId);
  /// Every skill of the hero prototype hid, by ascending skill id; a new list on each call.
  [[nodiscard]] static Zlist<ZskillPrototype> getSkillList(int32_t hid);

  /// `itemCondition` split at "|", each part read as a signed integer; empty when the field is empty.
  [[nodiscard]] std::vector<int32_t> getItemConditionList() const;

  /// From an item prototype id to the ids of the skills whose item condition names it, in the order the
  /// skills were made (an item named twice in one condition lists the skill twice).
  static inline std::map<int32_t, std::vector<int32_t>> poolWithItem;

  /// Records by `skillId`.
  static inline Zpool<int32_t, ZskillPrototype> pool;
};
