/*
 * Loads the levels of a skill type once and answers the popup's questions from them; the accessors
 * rely on resPro being null exactly when the list is empty.
 */
#include "ZresSkill/ZresSkillModelOne.h"

#include "common/Zcommon.h"
#include "data/ZrestraintSkillPrototype.h"

void ZresSkillModelOne::initTurnZresSkillModelOne(int skillType) {
  skillArr = ZrestraintSkillPrototype::getSameCampSkillObj(skillType);
  resPro = skillArr.empty() ? nullptr : skillArr.front();
}

std::string ZresSkillModelOne::getImgSmallCardUrl() const {
  // The prefix picks the size: an img of "a" asks for "s_a" here and "l_a" in the large variant.
  return resPro ? Zcommon::getResourceUrl("resSkill", "s_" + resPro->img) : std::string();
}

std::string ZresSkillModelOne::getImgLagerCardUrl() const {
  return resPro ? Zcommon::getResourceUrl("resSkill", "l_" + resPro->img) : std::string();
}

std::string ZresSkillModelOne::getTitleName() const { return resPro ? resPro->nameTitle : std::string(); }

std::string ZresSkillModelOne::getSiderDesc() const { return resPro ? resPro->siderDesc : std::string(); }

std::string ZresSkillModelOne::getTurnDesc() const {
  std::string text;
  // Two levels "I" and "II" with texts "x" and "y" give "I:x", a line feed, "II:y" and a line
  // feed.
  for (const auto& level : skillArr) text += level->name + ":" + level->desc + "\n";
  return text;
}
