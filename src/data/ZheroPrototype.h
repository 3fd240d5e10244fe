#pragma once
// Heroes ("heroPrototype.json"): what a hero card is before anyone owns it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Zcommon.h"
#include "data/Zpool.h"

class ZskillPrototype;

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

  /// The hero's skills: every skill whose `hid` is this hero's, by ascending skill id. Worked out on the first
  /// call, after the tables have loaded, and kept: later calls give the same list.
  [[nodiscard]] const Zlist<ZskillPrototype>& getSkillList() const;
  /// `kingRestraintSkill` split at "|" into the restraint skill ids as texts; empty when the field is empty.
  [[nodiscard]] std::vector<std::string> getKingRestrainSkill() const;
  /// The address of the large picture (`heroImage` in the category "card"), local or on the asset server.
  [[nodiscard]] std::string getLargeCardImgUrl(Zcommon::Source source = Zcommon::Source::Local) const;
  /// The local address of the small picture (`heroImage` in the category "hero").
  [[nodiscard]] std::string getSmallCardImgUrl() const;
  /// The prefix, a middle dot and the name: how the fight screens name a reborn hero ("真·秦远山").
  [[nodiscard]] std::string getNick(const std::string& prefix) const;

  /// Records by `hid`.
  static inline Zpool<uint32_t, ZheroPrototype> heroPrototypePool;

 private:
  /// The skill list once it has been asked for. Records are otherwise read-only; this is only a cache.
  mutable std::optional<Zlist<ZskillPrototype>> _skillList;
};
