/*
 * Parses three kinds of training answer into one shared set of before and after values and turns
 * them into display texts. An init method stores its values and then dispatches the event of its
 * kind; the listener picks the getters that fit that event. Values a fill does not carry keep what
 * an earlier result left there, so after a rebirth only the getTurn texts fit, and after an item
 * training only the two item texts.
 */
#include "ZtrainSuccess/ZtrainSuccessModel.h"

#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "common/ZserverFields.h"
#include "common/ZstringSplit.h"
#include "config/Zconfig.h"
#include "config/ZconfigColor.h"
#include "data/ZitemPrototype.h"
#include "data/ZrestraintSkillPrototype.h"
#include "runtime/world.h"

namespace {

// Field i is itself a list: it is cut at the level 2 separator, and the callers pick numbers from
// the pieces by position.
std::vector<std::string> valuesOf(const std::vector<std::string>& fields, std::size_t i) {
  return zfield::split(zfield::textAt(fields, i), Zconfig::SAPERATOR.level_2);
}

std::string fresh(int value) {
  return ZstringSplit::getColorHtmlText(std::to_string(value), ZconfigColor::TRAIN_SUCCESS_COLOR);
}

// For 120 before and 150 after, the text is the label, 120, the arrow and then 150 in colour
// markup, so it has to be shown as HTML text.
std::string change(const char* label, int before, int after) {
  return label + std::to_string(before) + "→" + fresh(after);
}

// A skill the table does not know has no name to show.
std::string restraintName(int id) {
  const auto* skill = ZrestraintSkillPrototype::getObj(static_cast<uint32_t>(id));
  return skill ? skill->name : std::string();
}

}  // namespace

ZtrainSuccessModel& ZtrainSuccessModel::getInstance() {
  return rt::World::single<ZtrainSuccessModel>([] { return new ZtrainSuccessModel(); });
}

// Listeners read the public values while they handle the event, so an init method calls this as
// its last step.
void ZtrainSuccessModel::_announce(const char* type) {
  dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(type));
}

void ZtrainSuccessModel::initZtrainSuccessModel(const std::vector<std::string>& fields) {
  using zfield::numberAt;
  // Both lists use the same order, so index 1 is the least attack in fields 2 and 3 alike.
  const auto before = valuesOf(fields, 2);
  const auto after = valuesOf(fields, 3);
  srcLevel = numberAt<int>(before, 0);
  srcApMin = numberAt<int>(before, 1);
  srcApmax = numberAt<int>(before, 2);
  srcDefendMin = numberAt<int>(before, 3);
  srcDefendMax = numberAt<int>(before, 4);
  nowLevel = numberAt<int>(after, 0);
  desApmin = numberAt<int>(after, 1);
  desApMax = numberAt<int>(after, 2);
  nowDefendMin = numberAt<int>(after, 3);
  nowDefendMax = numberAt<int>(after, 4);
  _announce(ZcustomEvent::TRAIN_HERO_UP_SUCCESS);
}

void ZtrainSuccessModel::initTrainItemModel(const std::vector<std::string>& fields) {
  using zfield::numberAt;
  const auto before = valuesOf(fields, 2);
  const auto after = valuesOf(fields, 3);
  srcLevel = numberAt<int>(before, 0);
  // The item's bonus travels in the least-attack pair, which getTrainItemChangeDesc reads back.
  // The attack maximum and the defence values are not touched.
  srcApMin = numberAt<int>(before, 1);
  nowLevel = numberAt<int>(after, 0);
  desApmin = numberAt<int>(after, 1);
  _announce(ZcustomEvent::TRAIN_ITEM_UP_SUCCESS);
}

void ZtrainSuccessModel::initTurnSuccessModel(const std::vector<std::string>& values) {
  using zfield::numberAt;
  // The numbers stand directly in the list from index 0, with no inner split. Only the skill has a
  // before value here; the src level, attack and defence stay as they were.
  _srcRestrainSkillId = numberAt<int>(values, 0);
  _nowRestraintSkillId = numberAt<int>(values, 1);
  desApmin = numberAt<int>(values, 2);
  desApMax = numberAt<int>(values, 3);
  nowDefendMin = numberAt<int>(values, 4);
  nowDefendMax = numberAt<int>(values, 5);
  nowLevel = numberAt<int>(values, 6);
  _announce(ZcustomEvent::TURN_HERO_SUCCESS);
}

std::string ZtrainSuccessModel::getLevelChangeDesc() const { return change("英雄卡牌等级：", srcLevel, nowLevel); }
std::string ZtrainSuccessModel::getItemLevelChangeDesc() const { return change("装备等级：", srcLevel, nowLevel); }
std::string ZtrainSuccessModel::getApMinChangeDesc() const { return change("最小攻击：", srcApMin, desApmin); }
std::string ZtrainSuccessModel::getApMaxChangeDesc() const { return change("最大攻击：", srcApmax, desApMax); }
std::string ZtrainSuccessModel::getDefendMinChangeDesc() const {
  return change("最小防御：", srcDefendMin, nowDefendMin);
}
std::string ZtrainSuccessModel::getDefendMaxChangeDesc() const {
  return change("最大防御：", srcDefendMax, nowDefendMax);
}
std::string ZtrainSuccessModel::getTurnNowLevel() const { return "英雄卡牌等级：" + fresh(nowLevel); }
std::string ZtrainSuccessModel::getTurnNowApMinDesc() const { return "最小攻击：" + fresh(desApmin); }
std::string ZtrainSuccessModel::getTurnNowApMaxDesc() const { return "最大攻击：" + fresh(desApMax); }
std::string ZtrainSuccessModel::getTurnNowDefendMinDesc() const { return "最小防御：" + fresh(nowDefendMin); }
std::string ZtrainSuccessModel::getTurnNowDefendMaxDesc() const { return "最大防御：" + fresh(nowDefendMax); }

std::string ZtrainSuccessModel::getTurnRestraintChangeDesc() const {
  std::string out;
  // Id 0 means there was no skill before, so the arrow is left out as well and the text is the new
  // name alone. A nonzero id the table lacks gives an empty name but keeps the arrow.
  if (_srcRestrainSkillId != 0) out = restraintName(_srcRestrainSkillId) + "→";
  return out + ZstringSplit::getColorHtmlText(restraintName(_nowRestraintSkillId), ZconfigColor::TRAIN_SUCCESS_COLOR);
}

std::string ZtrainSuccessModel::getTrainItemChangeDesc(int itemPrototypeId) const {
  return ZitemPrototype::getPrototypeIncChangeHtmlDesc(itemPrototypeId, srcApMin, desApmin);
}
