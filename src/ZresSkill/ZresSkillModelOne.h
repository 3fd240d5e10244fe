#pragma once
// One restraint skill of the catalogue: every level of one skill type, by ascending skill id. The first level
// gives the skill's picture, title and side text.

#include <memory>
#include <string>

#include "data/Zpool.h"

class ZrestraintSkillPrototype;

class ZresSkillModelOne {
 public:
  /// Takes the levels of that skill type from the table.
  void initTurnZresSkillModelOne(int skillType);

  /// The small picture of the first level; empty without levels.
  [[nodiscard]] std::string getImgSmallCardUrl() const;
  /// The large picture of the first level; empty without levels.
  [[nodiscard]] std::string getImgLagerCardUrl() const;
  /// The title of the first level; empty without levels.
  [[nodiscard]] std::string getTitleName() const;
  /// The side text of the first level; empty without levels.
  [[nodiscard]] std::string getSiderDesc() const;
  /// One line per level, "name:desc", each ended by a line feed.
  [[nodiscard]] std::string getTurnDesc() const;

  /// The levels of the skill type.
  Zlist<ZrestraintSkillPrototype> skillArr;
  /// The first level, null without levels.
  std::shared_ptr<const ZrestraintSkillPrototype> resPro;
};
